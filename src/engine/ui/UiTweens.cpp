/*
 * Builds fades by giving the general tweens a getter and a setter of the opacity.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Velmora::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration)
{
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    const auto get = [&graphic] { return graphic.GetColor().A; };
    // Reads the colour afresh, so a change of hue during the fade survives.
    const auto set = [&graphic](float value) { graphic.SetColor(graphic.GetColor().WithAlpha(value)); };
    return Value(graphic, get, set, alpha, duration);
}

}  // namespace Velmora::Tweens
