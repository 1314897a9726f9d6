/*
 * Collects callbacks and, from the second effective `ResetStatic` on, runs the destroy actions and
 * then the init actions, in the order they were added.
 */
#include "Script/Utils/Lifetime/DomainReloadManager.h"

#include "Script/Utils/Values/FennSingleton.h"

#include <utility>

namespace Velmora::Script::Utils {

DomainReloadManager& DomainReloadManager::Instance()
{
    return FennSingleton<DomainReloadManager>::Instance();
}

void DomainReloadManager::AddStaticDestroy(Action action)
{
    if (action) {
        _onDestroy.push_back(std::move(action));
    }
}

void DomainReloadManager::AddStaticInit(Action action)
{
    if (action && !IsNoNeed) {
        _onInit.push_back(std::move(action));
    }
}

void DomainReloadManager::ResetStatic()
{
    if (IsNoNeed || !std::exchange(_isNeedResetStatic, true)) {
        return;
    }
    // The braces copy both lists before anything runs, so an action may register more without
    // upsetting the loop; those wait for the next reset.
    for (const std::vector<Action>& snapshot : {_onDestroy, _onInit}) {
        for (const Action& action : snapshot) {
            action();
        }
    }
}

}  // namespace Velmora::Script::Utils
