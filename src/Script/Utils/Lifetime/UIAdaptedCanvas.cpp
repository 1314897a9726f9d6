/*
 * Matches a canvas to the screen's shape at its start and again at each resize, while a refused
 * copy passes its camera on to the canvas that was kept.
 */
#include "Script/Utils/Lifetime/UIAdaptedCanvas.h"

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(UIAdaptedCanvas);

void UIAdaptedCanvas::Describe(TypeBuilder<UIAdaptedCanvas>& type)
{
    type.Base<ManagedCanBeDontDestroy>();
}

Canvas& UIAdaptedCanvas::CanvasIns() const
{
    return GetNode().Require<Canvas>();
}

bool UIAdaptedCanvas::StartAwake()
{
    // The base decides first, so that a refused copy never listens for resizes. It has called
    // Destroy by then, and the handover still reads this node's path and canvas.
    if (!ManagedCanBeDontDestroy::StartAwake()) {
        HandCameraToKeptCanvas();
        return false;
    }
    Screen::Get().Resized.Connect(this, &UIAdaptedCanvas::FitToShape);
    FitToShape();
    return true;
}

void UIAdaptedCanvas::FitToShape()
{
    constexpr float MatchWidth = 0;
    constexpr float MatchHeight = 1;
    // With a reference of 1600 by 900, about 1.78, a 4:3 screen at 1.33 counts as tall. An equal
    // ratio matches the height.
    const bool isTall = Screen::Aspect() < Canvas::ReferenceSize.x / Canvas::ReferenceSize.y;
    CanvasIns().SetMatch(isTall ? MatchWidth : MatchHeight);
}

/// The kept canvas's own camera went with the scene it came from.
void UIAdaptedCanvas::HandCameraToKeptCanvas() const
{
    Canvas* kept = ExtentionHelper::S_IndestructibleRootTf().Find<Canvas>(GetNode().Path());
    if (kept && CanvasIns().Space() != CanvasSpace::Screen) {
        kept->SetCamera(CanvasIns().GetCamera());
    }
}

}  // namespace Velmora::Script::Utils
