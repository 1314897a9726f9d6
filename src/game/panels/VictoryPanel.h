// What the two win panels share: the praise, and coins to claim as they are or multiplied by a video.
#pragma once

#include "core/player/MoneyWays.h"
#include "hud/RewardDialog.h"

namespace Velmora {

class CanvasGroup;
class GameController;
class MultipleItem;
class Roller;

class VictoryPanel : public RewardDialog {
protected:
    static constexpr float FadeTime = 0.2f;

    /// Hides everything that the opening brings in. The claim and reward buttons are children of `buttonParent`.
    void Prepare(Node& buttonParent);
    /// Puts the counters over the panel, for the coins to fly into.
    static void ShowCounters();

    void InitEmojiAndWorld();
    void PlaySmileImgAnim();
    void PlayLevelIndicatorAnim(float duration);

    /// Names what the claim button pays. The video pays a multiple of that.
    void OfferCoins(int coins, CoinEarnWay claimWay);

    Ref<GameController> _gameController;
    Ref<Node> _smile;
    Ref<CanvasGroup> _textParent;
    Ref<Roller> _roller;
    Ref<Button> _claimBtn;
    Ref<Button> _rewardBtn;

private:
    /// What a video pays before the bar has announced a cell.
    static constexpr int DefaultMultiple = 2;

    /// The coins have been paid, and have reached the counter.
    virtual void OnCoinsLanded() = 0;

    void UpdateRewardBtnText(const MultipleItem& multiple);
    void ClickClaimBtn();
    void ClickRewardBtn();
    void Pay(int coins, CoinEarnWay way);

    int _claimCount = 0;
    CoinEarnWay _claimWay = CoinEarnWay::Box;
    int _multiple = DefaultMultiple;
};

}  // namespace Velmora
