/*
 * Offers the mini-game with a continue and a skip button. At creation the panel either fades in or
 * stands there at once, depending on a global flag. Continuing runs the caller's action and then
 * loads the scene; skipping starts the fade-out and then runs the other action. Each button is
 * disabled by its own click, so that it acts once.
 */
#include "minigame/panels/STC_EntryPanel.h"

#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "minigame/STC_GameController.h"

namespace Velmora {

VELMORA_COMPONENT(STC_EntryPanel);

void STC_EntryPanel::OnCreate()
{
    _canvasGroup = Part<CanvasGroup>("SafeArea");
    _continueBtn = OnClick("SafeArea/ContinueBtn", &STC_EntryPanel::ClickContinueBtn);
    _skipBtn = OnClick("SafeArea/SkipBtn", &STC_EntryPanel::ClickSkipBtn);
    if (Managers::IsFirstEnterGame) {
        CancelOpenningAnim();
    } else {
        PlayOpenningAnim();
    }
}

void STC_EntryPanel::OnStart()
{
    Managers::Analytics().LogEvent("STC_entry_show");
}

void STC_EntryPanel::PlayOpenningAnim()
{
    _canvasGroup->SetAlpha(0);
    // Continue stays disabled until the fade has ended; skip is not held back.
    _continueBtn->SetInteractable(false);
    Sequence(this)
        .Append(Tweens::Fade(*_canvasGroup, 1, Panel::PANEL_LOAD_DURATION))
        .Call([this] {
            _continueBtn->SetInteractable(true);
            Utils::PlayButtonLoopBreathAnim(*this, _continueBtn->GetNode());
        })
        .Play();
}

// Sets the state in which the fade would end, but without starting the button's breathing
// animation.
void STC_EntryPanel::CancelOpenningAnim()
{
    _canvasGroup->SetAlpha(1);
    _continueBtn->SetInteractable(true);
}

void STC_EntryPanel::ClickContinueBtn()
{
    _continueBtn->SetInteractable(false);
    // The action is optional, and calling an empty `std::function` would throw.
    if (_continueAction) {
        _continueAction();
    }
    Utils::LoadSceneAsync(STC::STC_GameController::SCENE_NAME);
}

void STC_EntryPanel::ClickSkipBtn()
{
    Managers::Analytics().LogEvent("STC_entry_skip");
    _skipBtn->SetInteractable(false);
    GetPanel().PlayFadeOutAnim();
    if (_skipAction) {
        _skipAction();
    }
}

}  // namespace Velmora
