// Turns the events of the clips played on its node into signals that other components can listen to.
#pragma once

#include "engine/anim/Clip.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Velmora {

class AnimationEventBridge final : public Component {
public:
    /// With the clip's name and the event.
    using ClipSignal = Signal<const std::string&, const ClipEvent&>;

    static void Describe(TypeBuilder<AnimationEventBridge>& type);

    /// Gives every clip of the player a start and an end event.
    bool IsAddDefaultEvents = true;

    ClipSignal OnAnimationStart;
    /// For the clips' own events, which call "InnerOnAnimationEvent".
    ClipSignal OnAnimationEvent;
    ClipSignal OnAnimationEnded;

private:
    void OnCreate() override;

    void InnerOnAnimationStart(const ClipEvent& event) { OnAnimationStart.Emit(event.ClipName, event); }
    void InnerOnAnimationEvent(const ClipEvent& event) { OnAnimationEvent.Emit(event.ClipName, event); }
    void InnerOnAnimationEnded(const ClipEvent& event) { OnAnimationEnded.Emit(event.ClipName, event); }
};

}  // namespace Velmora
