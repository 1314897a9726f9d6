#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Velmora::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration)
{
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Graphic& graphic, float alpha, float duration)
{
    const auto get = [&graphic] { return graphic.GetColor().A; };
    const auto set = [&graphic](float value) { graphic.SetColor(graphic.GetColor().WithAlpha(value)); };
    return Value(graphic, get, set, alpha, duration);
}

Tween Recolor(Graphic& graphic, Color to, float duration)
{
    const auto get = [&graphic] { return graphic.GetColor(); };
    const auto set = [&graphic](Color value) { graphic.SetColor(value); };
    return Value(graphic, get, set, to, duration);
}

Tween Fill(Image& image, float amount, float duration)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

}  // namespace Velmora::Tweens
