#include "minigame/hud/HudController.h"

#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"
#include "hud/counters/CoinHud.h"
#include "hud/counters/GemHud.h"
#include "minigame/STC_GameController.h"
#include "minigame/panels/STC_PausePanel.h"

namespace Velmora {
namespace {

void PutCountersUnder(Node& parent)
{
    CoinHud::Current()->GetNode().SetParent(&parent, Keep::WorldPose);
    GemHud::Current()->GetNode().SetParent(&parent, Keep::WorldPose);
}

}  // namespace

VELMORA_COMPONENT(HudController);

void HudController::OnCreate()
{
    s_current = this;
    ButtonExtensions::Bind(GetNode(), "PauseButton", this, &HudController::OnPauseButtonClick);
    _canvas = Utils::GetCurrentUiCanvas();
}

void HudController::OnStart()
{
    // The counters ride along, but belong to the canvas, where they can rise above the panels.
    PutCountersUnder(GetNode());
    Utils::SetNotchPos(GetNode());
    PutCountersUnder(*_canvas);
}

void HudController::OnPauseButtonClick()
{
    STC::STC_GameController::Current()->InstantiateAsset(STC_PausePanel::PATH, _canvas.Get());
}

}  // namespace Velmora
