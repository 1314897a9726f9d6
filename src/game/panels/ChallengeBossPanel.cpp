/*
 * Presents the boss and waits for one of two answers. Continuing opens the transition around the
 * panel and rebuilds the cars; skipping fades the panel out and passes the level over. Both go
 * through `Settle`, so a second tap on either button has no effect.
 */
#include "game/panels/ChallengeBossPanel.h"

#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"

namespace Velmora {

VELMORA_COMPONENT(ChallengeBossPanel);

void ChallengeBossPanel::OnCreate()
{
    _continueBtn = OnClick("SafeArea/ContinueBtn", &ChallengeBossPanel::ClickContinueBtn);
    OnClick("SafeArea/SkipBtn", &ChallengeBossPanel::ClickSkipBtn);
    _fadeGroup = Part<CanvasGroup>("SafeArea");
    _logo = Part("Logo");
    // The transition's opening, a sibling of this panel, starts fully closed.
    Part("../Unmask").SetLocalScale(0);
    // On the first entry the logo is hidden at once and the buttons are left as the prefab has
    // them, with no wait.
    if (Managers::IsFirstEnterGame) {
        CancelOpenningAnim();
    } else {
        PlayOpenningAnim();
    }
}

void ChallengeBossPanel::PlayOpenningAnim()
{
    constexpr float StepTime = 0.2f;
    // Both buttons wait, so that a stray tap cannot skip a boss that nobody has seen.
    _fadeGroup->SetInteractable(false);
    _fadeGroup->SetAlpha(0);
    // The steps run one after another: the logo grows, shrinks to nothing, then the content fades
    // in. The buttons answer after 3 times 0.2, or 0.6 seconds.
    Sequence(this)
        .Append(Tweens::Scale(*_logo, 1.2f, StepTime))
        .Append(Tweens::Scale(*_logo, 0.0f, StepTime))
        .Append(Tweens::Fade(*_fadeGroup, 1, StepTime))
        .OnComplete([this] {
            _fadeGroup->SetInteractable(true);
            Utils::PlayButtonLoopBreathAnim(*this, _continueBtn->GetNode());
        })
        .Play();
}

void ChallengeBossPanel::CancelOpenningAnim()
{
    _logo->SetLocalScale(0);
}

void ChallengeBossPanel::ClickContinueBtn()
{
    if (Settle()) {
        // The transition is this panel's parent, hence the path.
        Part<LoadScenePanel>("..").PlayEnlargeMaskAnim(true);
        GameController::Current()->RebuildCars();
        Close();
    }
}

void ChallengeBossPanel::ClickSkipBtn()
{
    if (Settle()) {
        GetPanel().PlayFadeOutAnim();
        GameController::Current()->Skip();
    }
}

}  // namespace Velmora
