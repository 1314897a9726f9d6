// Tweens of the interface's components.
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/base/Color.h"

namespace Velmora {

class CanvasGroup;
class Graphic;

namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);

}  // namespace Tweens
}  // namespace Velmora
