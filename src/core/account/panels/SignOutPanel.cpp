#include "core/account/panels/SignOutPanel.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/account/AccountManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/ErrorPanel.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SignOutPanel);

void SignOutPanel::OnCreate()
{
    OnClick("SafeArea/Bg/LaterBtn", &SignOutPanel::OnLaterClicked);
    OnClick("SafeArea/Bg/SignOutBtn", &SignOutPanel::OnSignOutClicked);
}

void SignOutPanel::OnLaterClicked()
{
    Managers::Analytics().LogEvent("SignOut_later_click");
    Close();
}

void SignOutPanel::OnSignOutClicked()
{
    _loading = Utils::ShowNetworkLoading().Wait();
    Managers::Account().SignOut([self = Ref(this)](bool isSignedOut) {
        if (isSignedOut) {
            Utils::RestartGame();
        } else if (self) {
            self->OnUploadFailed();
        }
    });
}

void SignOutPanel::OnUploadFailed()
{
    ErrorPanel::Show(TextUtils::GetLocalizedString("ErrorPanel-SignOutUnsaved"))
        .OnCompleted(this, [this](const InstanceHandle&) { Panel::DestroyPanel(_loading.Get()); });
}

}  // namespace Velmora
