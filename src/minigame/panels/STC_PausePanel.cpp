/*
 * Wires up two buttons: one closes the panel, the other loads the parking scene after disabling
 * both, so that a further tap can neither close the panel nor load twice.
 */
#include "minigame/panels/STC_PausePanel.h"

#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(STC_PausePanel);

void STC_PausePanel::OnCreate()
{
    _continueBtn = OnClick("SafeArea/Bg/ContinueBtn", &STC_PausePanel::ClickContinueBtn);
    _quitBtn = OnClick("SafeArea/Bg/ExitBtn", &STC_PausePanel::ClickExitBtn);
}

void STC_PausePanel::ClickExitBtn()
{
    _continueBtn->SetInteractable(false);
    _quitBtn->SetInteractable(false);
    Utils::LoadSceneAsync(Utils::PARKING_SCENE_NAME);
}

}  // namespace Velmora
