#include "core/ui/controls/RectTransformExtensions.h"

#include "engine/scene/RectTransform.h"

namespace Velmora::RectTransformExtensions {

void SetWidth(RectTransform& rect, float width)
{
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void SetHeight(RectTransform& rect, float height)
{
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void SetAnchoredX(RectTransform& rect, float x)
{
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void SetAnchoredY(RectTransform& rect, float y)
{
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void SetAnchorPreset(RectTransform& rect, AnchorPresets preset)
{
    struct Span {
        float Min;
        float Max;
    };
    constexpr Span Low{0, 0}, Middle{0.5f, 0.5f}, High{1, 1}, Whole{0, 1};
    constexpr std::pair<Span, Span> Anchors[] = {
        {Low, High},  {Low, Middle},   {Low, Low},    {Middle, High}, {Middle, Middle}, {Middle, Low},
        {High, High}, {High, Middle},  {High, Low},   {Whole, High},  {Whole, Middle},  {Whole, Low},
        {Low, Whole}, {Middle, Whole}, {High, Whole}, {Whole, Whole},
    };
    if (const auto index = static_cast<std::size_t>(preset); index < std::size(Anchors)) {
        const auto& [x, y] = Anchors[index];
        rect.SetAnchors({x.Min, y.Min}, {x.Max, y.Max});
    }
}

}  // namespace Velmora::RectTransformExtensions
