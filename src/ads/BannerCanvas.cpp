/*
 * Keeps one banner canvas across scenes: the first claims s_current and refits its band whenever
 * the screen is resized, while a later one destroys its own node and does nothing more.
 */
#include "ads/BannerCanvas.h"

#include "core/ui/UiUtils.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"

namespace Velmora {

VELMORA_COMPONENT(BannerCanvas);

void BannerCanvas::OnCreate()
{
    if (s_current) {
        GetNode().Destroy();
        return;
    }
    s_current = this;
    GetNode().KeepAcrossScenes();
    FitBand();
    Screen::Get().Resized.Connect(this, &BannerCanvas::FitBand);
}

void BannerCanvas::FitBand()
{
    GetNode().Require("Banner").GetRect().SetOffsets({0, 0}, {0, UiUtils::GetSafeBottom()});
}

}  // namespace Velmora
