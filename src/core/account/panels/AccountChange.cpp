#include "core/account/panels/AccountChange.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/scenes/Utils.h"
#include "core/ui/panels/ErrorPanel.h"

#include <string_view>

namespace Velmora::AccountChange {
namespace {

std::string_view ErrorKeyOf(AccountManager::ChangeResult result)
{
    using enum AccountManager::ChangeResult;
    switch (result) {
    case NotUploaded:
        return "ErrorPanel-SignOutUnsaved";
    case DeviceNotCleared:
        return "ErrorPanel-DeviceNotCleared";
    case Done:
    case Refused:
        break;
    }
    return "ErrorPanel-Content";
}

}  // namespace

void RestartGameAfter(const std::function<void(AccountManager::ChangeCallback)>& change)
{
    const Ref<Node> loading = Utils::ShowNetworkLoading().Wait();
    change([loading](AccountManager::ChangeResult result) {
        if (result == AccountManager::ChangeResult::Done) {
            Utils::RestartGame();
            return;
        }
        // The overlay goes once the panel covers the screen, so that nothing can be tapped in between.
        ErrorPanel::Show(TextUtils::GetLocalizedString(ErrorKeyOf(result)))
            .OnCompleted([loading](const InstanceHandle&) { Panel::DestroyPanel(loading.Get()); });
    });
}

}  // namespace Velmora::AccountChange
