#include "core/account/panels/DeleteAccountPanel2.h"

#include "core/account/AccountManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/ErrorPanel.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(DeleteAccountPanel2);

void DeleteAccountPanel2::OnCreate()
{
    OnClick("SafeArea/Bg/YesBtn", &DeleteAccountPanel2::OnYesClicked);
    OnClick("SafeArea/Bg/CancelBtn", &Dialog::Close);
}

void DeleteAccountPanel2::OnYesClicked()
{
    _loading = Utils::ShowNetworkLoading().Wait();
    Managers::Account().DeleteAccount([self = Ref(this)](bool isOk) {
        if (isOk) {
            Utils::RestartGame();
        } else if (self) {
            self->OnDeleteFailed();
        }
    });
}

void DeleteAccountPanel2::OnDeleteFailed()
{
    OpenBeside(ErrorPanel::PATH).OnCompleted(this, [this](const InstanceHandle&) {
        Panel::DestroyPanel(_loading.Get());
    });
}

}  // namespace Velmora
