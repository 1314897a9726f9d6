// The curves along which things speed up and slow down.
#pragma once

#include "platform/base/EnumNames.h"

namespace Velmora {

enum class Ease {
    Linear,
    /// Holds the start until the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};
VELMORA_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, OutElastic, OutBounce);

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; some overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Velmora
