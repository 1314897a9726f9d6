/*
 * Connects an executor to what was authored on the component: creation copies the parameters and
 * binds the three event lists, and the start sets the process going if IsAutoPlay is set.
 */
#include "Script/Utils/Play/ComponentPlayExecutor.h"

#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(ComponentPlayExecutor);

void ComponentPlayExecutor::Describe(TypeBuilder<ComponentPlayExecutor>& type)
{
    type.Field("IsAutoPlay", &ComponentPlayExecutor::IsAutoPlay)
        .Field("Executor", &ComponentPlayExecutor::_authored)
        .Field("OnPlay", &ComponentPlayExecutor::_onPlay)
        .Field("OnPlayOnceComplete", &ComponentPlayExecutor::_onPlayOnceComplete)
        .Field("OnPlayAllComplete", &ComponentPlayExecutor::_onPlayAllComplete)
        .Event("SetPlayCompleteOnce", &ComponentPlayExecutor::SetPlayCompleteOnce);
}

void ComponentPlayExecutor::OnCreate()
{
    // Only the parameter part is assigned, so the executor's run state is untouched. Parameters
    // set on Executor before this point are overwritten.
    static_cast<PlayExecutorParams&>(Executor) = _authored;
    // Bound before OnStart, since StartProcess may already play within its own call.
    Bind(Executor.Handler_DoPlay(), _onPlay, *this);
    Bind(Executor.OnEvent_PlayOnceComplete(), _onPlayOnceComplete, *this);
    Bind(Executor.OnEvent_PlayAllComplete(), _onPlayAllComplete, *this);
}

void ComponentPlayExecutor::OnStart()
{
    if (IsAutoPlay) {
        Executor.StartProcess();
    }
}

}  // namespace Velmora::Script::Utils
