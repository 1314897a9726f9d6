// Slow motion is the speed of one clip player: the game's time, the camera and the sparks go on as ever.
#pragma once

#include "engine/anim/ClipPlayer.h"

namespace Velmora::STC {

/// The text of a clip's event that asks for it, for as many seconds as the event's number says.
inline constexpr std::string_view TAG_SLOMO = "slomo";

inline Routine SlowMotion(Ref<ClipPlayer> animator, float speed, float duration)
{
    animator->SetSpeed(speed);
    co_await Seconds(duration);
    if (animator) {
        animator->SetSpeed(1);
    }
}

}  // namespace Velmora::STC
