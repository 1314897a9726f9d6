/*
 * Starts the deletion once the player confirms it, and leaves the waiting, the restart and the
 * error texts to RestartGameAfter.
 */
#include "core/account/panels/DeleteAccountPanel2.h"

#include "core/account/AccountManager.h"
#include "core/account/panels/AccountChange.h"
#include "core/startup/Managers.h"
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
    // The kind must match the call: with Deletion, a DeviceNotCleared result shows
    // "ErrorPanel-DeletionNotCleared" instead of the sign-out text.
    AccountChange::RestartGameAfter(
        [](AccountManager::ChangeCallback done) { Managers::Account().DeleteAccount(std::move(done)); },
        AccountChange::Kind::Deletion);
}

}  // namespace Velmora
