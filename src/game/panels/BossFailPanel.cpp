/*
 * Adds a skip button to the fail panel and blocks it for a while when a revive video is requested,
 * as the base class does with replay.
 */
#include "game/panels/BossFailPanel.h"

#include "engine/reflect/Describe.h"
#include "game/controller/GameController.h"

namespace Velmora {

VELMORA_COMPONENT(BossFailPanel);

void BossFailPanel::OnCreate()
{
    FailPanel::OnCreate();
    _skipBtn = OnClick("SafeArea/SkipBtn", &BossFailPanel::ClickSkipBtn);
}

void BossFailPanel::ClickReviveBtn()
{
    ButtonExtensions::DisableTouchForSeconds(*_skipBtn, VideoBlockTime);
    FailPanel::ClickReviveBtn();
}

void BossFailPanel::ClickSkipBtn()
{
    Leave(&GameController::Skip);
}

}  // namespace Velmora
