// Whether a tween is still under way.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/anim/Tween.h"

namespace Velmora::Script::Utils::TweenerExtention {

inline bool IsRunning(const TweenHandle& tween)
{
    return !tween.IsDone();
}

}  // namespace Velmora::Script::Utils::TweenerExtention
