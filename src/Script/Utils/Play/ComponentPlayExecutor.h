// Owns a play executor and drives it with the frames.
#pragma once

#include "Script/Utils/Play/EventBinding.h"
#include "Script/Utils/Play/PlayExecutor.h"

namespace Velmora::Script::Utils {

// Passes each lifecycle call on to the executor, which decides for itself whether it is due an
// update.
class ComponentPlayExecutor final : public Component {
public:
    static void Describe(TypeBuilder<ComponentPlayExecutor>& type);

    void SetPlayCompleteOnce() { Executor.SetPlayCompleteOnce(); }

    bool IsAutoPlay = true;
    PlayExecutor Executor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { Executor.DoEnable(); }
    void OnDisable() override { Executor.DoDisable(); }
    void OnUpdate() override { Executor.DoUpdate(); }

    // Copied into Executor once, at creation; later changes belong on Executor itself.
    PlayExecutorParams _authored;
    EventBindings _onPlay;
    EventBindings _onPlayOnceComplete;
    EventBindings _onPlayAllComplete;
};

}  // namespace Velmora::Script::Utils
