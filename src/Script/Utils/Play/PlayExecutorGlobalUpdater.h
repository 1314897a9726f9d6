// Drives the play executors that do not depend on their owner's updates.
#pragma once

#include "Script/Utils/Collections/OrderedMap.h"
#include "Script/Utils/Lifetime/ManagedCanBeDontDestroy.h"

namespace Velmora::Script::Utils {

class PlayExecutor;

class PlayExecutorGlobalUpdater final : public ManagedCanBeDontDestroy {
public:
    static void Describe(TypeBuilder<PlayExecutorGlobalUpdater>& type);

    /// Makes one that lasts the whole run, unless there is one.
    static void S_Init();
    static PlayExecutorGlobalUpdater* Current() { return s_current.Get(); }

    void AddToGlobalUpdater(PlayExecutor& executor);
    void RemoveFromGlobalUpdater(const PlayExecutor& executor);

private:
    void InnerAwake() override { s_current = this; }
    void OnUpdate() override;

    static inline Ref<PlayExecutorGlobalUpdater> s_current;

    OrderedMap<std::int64_t, Ref<PlayExecutor>> _executors;
};

}  // namespace Velmora::Script::Utils
