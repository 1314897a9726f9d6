// Changes one thing about a rectangle and keeps the rest.
#pragma once

namespace Velmora {

class RectTransform;

enum class AnchorPresets {
    LeftTop,
    LetfMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    StrentchTop,
    StrentchMiddle,
    StrentchBottom,
    LeftStrench,
    CenterStrench,
    RightStrench,
    StrenchStrench,
};

namespace RectTransformExtensions {

void SetWidth(RectTransform& rect, float width);
void SetHeight(RectTransform& rect, float height);
void SetAnchoredX(RectTransform& rect, float x);
void SetAnchoredY(RectTransform& rect, float y);
void SetAnchorPreset(RectTransform& rect, AnchorPresets preset);

}  // namespace RectTransformExtensions
}  // namespace Velmora
