// Announces a new boss level. It stands inside a closed scene transition, which opens when the player accepts.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class CanvasGroup;

class ChallengeBossPanel final : public RewardDialog {
public:
    /// The transition, with this panel as its child.
    static constexpr std::string_view PATH = "Game/Panels/MaskChallengePanel.prefab";

private:
    void OnCreate() override;

    void PlayOpenningAnim();
    void CancelOpenningAnim();
    void ClickContinueBtn();
    void ClickSkipBtn();

    Ref<Button> _continueBtn;
    Ref<CanvasGroup> _fadeGroup;
    Ref<Node> _logo;
};

}  // namespace Velmora
