/*
 * Keeps an ordered map of executors keyed by their SUid and, on each of its own updates, calls
 * DoUpdate on those that still exist, with the global flag set. The component that S_Init adds
 * becomes the current one through InnerAwake.
 */
#include "Script/Utils/Play/PlayExecutorGlobalUpdater.h"

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "Script/Utils/Play/PlayExecutor.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(PlayExecutorGlobalUpdater);

void PlayExecutorGlobalUpdater::Describe(TypeBuilder<PlayExecutorGlobalUpdater>& type)
{
    type.Base<ManagedCanBeDontDestroy>();
}

void PlayExecutorGlobalUpdater::S_Init()
{
    if (!s_current) {
        Node::Create("PlayExecutorGlobalUpdater", &ExtentionHelper::S_IndestructibleRootTf())
            .Add<PlayExecutorGlobalUpdater>();
    }
}

void PlayExecutorGlobalUpdater::AddToGlobalUpdater(PlayExecutor& executor)
{
    // Keyed by id, so adding the same executor twice leaves one entry and one update a frame.
    _executors[executor.SUid()] = executor;
}

void PlayExecutorGlobalUpdater::RemoveFromGlobalUpdater(const PlayExecutor& executor)
{
    _executors.Remove(executor.SUid());
}

void PlayExecutorGlobalUpdater::OnUpdate()
{
    // Backwards, so that an executor may leave during its own update.
    for (int index = _executors.Count() - 1; index >= 0; --index) {
        // An entry whose Ref is empty is passed over.
        if (const Ref<PlayExecutor> executor = ExtentionHelper::GetValueByIndex(_executors, index)) {
            executor->DoUpdate(true);
        }
    }
}

}  // namespace Velmora::Script::Utils
