/*
 * Runs a sign-out or deletion behind the network overlay and turns its outcome into a restart or
 * an error panel. The dialogs pass the change in as a function, and it answers through the
 * callback handed to it. ErrorKeyOf picks the text for an outcome other than Done.
 */
#include "core/account/panels/AccountChange.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/scenes/Utils.h"
#include "core/ui/panels/ErrorPanel.h"

#include <string_view>

namespace Velmora::AccountChange {
namespace {

// The kind matters for DeviceNotCleared alone. Refused shares the general text at the end, and so
// would Done, which RestartGameAfter handles before it asks for a key.
std::string_view ErrorKeyOf(AccountManager::ChangeResult result, Kind kind)
{
    using enum AccountManager::ChangeResult;
    switch (result) {
    case NotUploaded:
        return "ErrorPanel-SignOutUnsaved";
    case DeviceNotCleared:
        return kind == Kind::SignOut ? "ErrorPanel-SignOutNotCleared" : "ErrorPanel-DeletionNotCleared";
    case Gone:
        return "ErrorPanel-AccountGone";
    case DeletedNotCleared:
        return "ErrorPanel-DeletedNotCleared";
    case Done:
    case Refused:
        break;
    }
    return "ErrorPanel-Content";
}

}  // namespace

void RestartGameAfter(const std::function<void(AccountManager::ChangeCallback)>& change, Kind kind)
{
    // Shown before the change starts, so the callback has an overlay to take down even if it runs
    // within the call.
    const Ref<Node> loading = Utils::ShowNetworkLoading().Wait();
    change([loading, kind](AccountManager::ChangeResult result) {
        // The overlay is left up here, so it still covers the screen when the restart begins.
        if (result == AccountManager::ChangeResult::Done) {
            Utils::RestartGame();
            return;
        }
        // The overlay goes once the panel covers the screen, so that nothing can be tapped in between.
        ErrorPanel::Show(TextUtils::GetLocalizedString(ErrorKeyOf(result, kind)))
            .OnCompleted([loading](const InstanceHandle&) { Panel::DestroyPanel(loading.Get()); });
    });
}

}  // namespace Velmora::AccountChange
