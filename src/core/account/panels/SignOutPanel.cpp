/*
 * Asks before signing out, with a text that depends on whether the server still knows the account.
 * The text is chosen on creation and again if the account is found to be gone while the panel is
 * open. A confirmed sign-out runs through RestartGameAfter.
 */
#include "core/account/panels/SignOutPanel.h"

#include "core/account/AccountManager.h"
#include "core/account/panels/AccountChange.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(SignOutPanel);

void SignOutPanel::OnCreate()
{
    OnClick("SafeArea/Bg/LaterBtn", &SignOutPanel::OnLaterClicked);
    OnClick("SafeArea/Bg/SignOutBtn", &SignOutPanel::OnSignOutClicked);
    ShowWhatBecomesOfTheProgress();
    // IsGone can turn true while the player is still reading; the label then changes from
    // "SignOut-Content" to "SignOut-GoneContent".
    Managers::Account().OnGone.Connect(this, &SignOutPanel::ShowWhatBecomesOfTheProgress);
}

void SignOutPanel::ShowWhatBecomesOfTheProgress()
{
    Part<Label>("SafeArea/Bg/Content").SetKey(Managers::Account().IsGone() ? "SignOut-GoneContent" : "SignOut-Content");
}

void SignOutPanel::OnLaterClicked()
{
    Managers::Analytics().LogEvent("SignOut_later_click");
    Close();
}

void SignOutPanel::OnSignOutClicked()
{
    AccountChange::RestartGameAfter(
        [](AccountManager::ChangeCallback done) { Managers::Account().SignOut(std::move(done)); },
        AccountChange::Kind::SignOut);
}

}  // namespace Velmora
