// Resets static state for a host that runs the game more than once in one process.
#pragma once

#include "Script/Utils/Toolkit.h"

#include <functional>
#include <vector>

namespace Velmora::Script::Utils {

class DomainReloadManager {
public:
    using Action = std::function<void()>;

    static DomainReloadManager& Instance();

    void AddStaticDestroy(Action action);
    void AddStaticInit(Action action);

    /// The first call, at the first run's start, has nothing to reset.
    void ResetStatic();

    /// Turns the manager off.
    bool IsNoNeed = false;

private:
    std::vector<Action> _onDestroy;
    std::vector<Action> _onInit;
    bool _isNeedResetStatic = false;
};

}  // namespace Velmora::Script::Utils
