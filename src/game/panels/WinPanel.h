// Celebrates a classic level: fills the coin box and the track to the next skin, and hands out whichever is full.
#pragma once

#include "game/panels/ProgressCard.h"
#include "game/panels/VictoryPanel.h"

namespace Velmora {

class SkinInfo;

/// It opens after the win has been counted. With a prize, its clips take over from the opening and offer the way out.
class WinPanel final : public VictoryPanel {
public:
    static constexpr std::string_view PATH = "Game/Panels/WinPanel.prefab";

    static void Describe(TypeBuilder<WinPanel>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    // The opening.
    Routine PlayAnim();
    void InitProgress();
    void InitAwardShow();
    void PlayShowBoxAnim();
    Routine FillBars();
    void ShowContinueBtn();
    void ClickContinueBtn();

    // WinPanel.Prompts.cpp
    Routine ShowAssistant();
    Routine ShowRateUsIfNeed();
    Routine ShowNoticeSignIfNeed();
    bool ShouldShowNoticeSign() const;

    // WinPanel.Prizes.cpp
    static const SkinInfo* GetCurAwardSkinInfo();
    const SkinInfo* GetBefoAwardSkinInfo() const;
    void CheckGetReward();
    void PlayPrizeAnim(std::string_view clip);
    void PlayGetSkinAnim() { PlayPrizeAnim("GetSkin"); }
    void OnCoinsLanded() override;
    void GetSkinRewardAfterCoin();
    void ClosePanel();
    void StopFireworks();

    // The events of the clips.
    void PlayFlagAnimAndParticle();
    void OnRollerEnbaledEvent();
    void PlayRewardBreathAnim();
    void ChangeCoinCardSiblinIndex();
    void ShowUnlockSkinPanel();

    Ref<Node> _box;
    Ref<Node> _coinCard;
    Ref<Node> _skinCard;
    Ref<CanvasGroup> _buttonParent;
    Ref<Button> _continueBtn;
    ProgressCard _coinProgress;
    ProgressCard _skinProgress;
    /// The awards of the level-skin track on either side of this win. Both are null once the track has been passed.
    const SkinInfo* _befoSkinInfo = nullptr;
    const SkinInfo* _curSkinInfo = nullptr;
    bool _isUnlockSkin = false;
    bool _isGetRewardCoin = false;
};

}  // namespace Velmora
