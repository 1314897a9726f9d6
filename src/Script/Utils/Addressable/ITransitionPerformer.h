// What a component on an overlay does to hide a change of scene.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Routine.h"

namespace Velmora::Script::Utils {

/// `Out` covers the screen and stays; `In` reveals the new scene.
enum class ETransitionType { In, Out };

class ITransitionPerformer {
public:
    virtual void DoTransition(ETransitionType type) = 0;
    /// Starts it, and ends when it has finished.
    virtual Routine AsyncDoTransition(ETransitionType type) = 0;

protected:
    ~ITransitionPerformer() = default;
};

}  // namespace Velmora::Script::Utils
