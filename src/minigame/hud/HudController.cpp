/*
 * Connects the pause button to a handler that has the mini-game's controller create the pause
 * panel on the UI canvas, which is looked up once, at creation.
 */
#include "minigame/hud/HudController.h"

#include "core/scenes/HudUtils.h"
#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"
#include "minigame/STC_GameController.h"
#include "minigame/panels/STC_PausePanel.h"

namespace Velmora {

VELMORA_COMPONENT(HudController);

void HudController::OnCreate()
{
    // The instance created last is the one that `Current()` returns.
    s_current = this;
    ButtonExtensions::Bind(GetNode(), "PauseButton", this, &HudController::OnPauseButtonClick);
    _canvas = Utils::GetCurrentUiCanvas();
}

void HudController::OnStart()
{
    HudUtils::MoveBelowNotch(GetNode());
}

void HudController::OnPauseButtonClick()
{
    STC::STC_GameController::Current()->InstantiateAsset(STC_PausePanel::PATH, _canvas.Get());
}

}  // namespace Velmora
