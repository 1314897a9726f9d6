#include "core/account/panels/AccountChange.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/scenes/Utils.h"
#include "core/ui/panels/ErrorPanel.h"

namespace Velmora::AccountChange {

void RestartGameAfter(const std::function<void(AccountManager::Callback)>& change, std::string_view errorKey)
{
    const Ref<Node> loading = Utils::ShowNetworkLoading().Wait();
    change([loading, errorKey = std::string(errorKey)](bool isDone) {
        if (isDone) {
            Utils::RestartGame();
            return;
        }
        // The overlay goes once the panel covers the screen, so that nothing can be tapped in between.
        ErrorPanel::Show(TextUtils::GetLocalizedString(errorKey)).OnCompleted([loading](const InstanceHandle&) {
            Panel::DestroyPanel(loading.Get());
        });
    });
}

}  // namespace Velmora::AccountChange
