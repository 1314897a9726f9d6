// Lets an author hang a described event of some node's components on a signal: `{Target: ../Fade, Call: StartTween}`.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/anim/Clip.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

#include <vector>

namespace Velmora::Script::Utils {

struct EventBinding {
    static void Describe(TypeBuilder<EventBinding>& type);

    /// The owner's own node when there is none.
    Ref<Node> Target;
    EventName Call;
};

using EventBindings = std::vector<EventBinding>;

/// Each binding lasts as long as its target.
void Bind(Signal<>& signal, const EventBindings& bindings, const Component& owner);

}  // namespace Velmora::Script::Utils
