/*
 * Starts a sign-in with the chosen provider and shows how it ended. The click handlers go through
 * SignIn, which puts up the overlay and starts the attempt; the result comes back later through
 * the account manager's signal, which takes the overlay down and opens the next panel.
 */
#include "core/account/panels/SignInPanel.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/account/panels/SignSuccessPanel.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/ErrorPanel.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SignInPanel);

void SignInPanel::OnCreate()
{
    OnClick("SafeArea/Bg/CloseBtn", &Dialog::Close);
    OnClick("SafeArea/Bg/FacebookBtn", &SignInPanel::OnSignFacebookClicked);
    OnClick("SafeArea/Bg/GoogleBtn", &SignInPanel::OnSignGoogleClicked);
    Button& apple = OnClick("SafeArea/Bg/AppleBtn", &SignInPanel::OnSignAppleClicked);
    // The handler is connected either way, but the button stays hidden while the manager reports
    // no support for this login.
    apple.GetNode().SetActive(AccountManager::IsSignInAppleSupported());
    Managers::Account().OnSignInChanged.Connect(this, &SignInPanel::OnSignInChanged);
}

void SignInPanel::SignIn(std::string_view event, void (AccountManager::*start)())
{
    Managers::Analytics().LogEvent(event);
    // Stored before the attempt starts, because OnSignInChanged destroys this overlay and may be
    // reached from within the call.
    _loading = Utils::ShowNetworkLoading().Wait();
    (Managers::Account().*start)();
}

void SignInPanel::OnSignInChanged(AccountManager::SignInResult result)
{
    Panel::DestroyPanel(_loading.Get());
    using enum AccountManager::SignInResult;
    switch (result) {
    case Success:
    // The login is bound even though synchronising failed, so the player sees the same
    // confirmation.
    case PartialSuccess:
        OpenBeside(SignSuccessPanel::PATH);
        break;
    case Fail:
        OpenBeside(ErrorPanel::PATH);
        break;
    case HeldBack:
        // This ending needs its own text, set through the callback on the opened panel; Fail keeps
        // the text the panel comes with.
        Panel::Open<ErrorPanel>(ErrorPanel::PATH, GetNode().Parent(), [](ErrorPanel& panel) {
            panel.SetText(TextUtils::GetLocalizedString("ErrorPanel-SignInNotCleared"));
        });
        break;
    }
}

}  // namespace Velmora
