// What a level's two win panels share: its name, and coins to claim as they are or multiplied by a video.
#pragma once

#include "core/player/MoneyWays.h"
#include "hud/PraiseDialog.h"

namespace Velmora {

class GameController;
class MultipleItem;
class Roller;

class VictoryPanel : public PraiseDialog {
public:
    /// The prize that the win notes for the panel to pay.
    static constexpr std::string_view PRIZE = "level";

protected:
    /// Hides everything that the opening brings in. The claim and reward buttons are children of `buttonParent`.
    void Prepare(Node& buttonParent);

    /// Names what the claim button pays. The video pays a multiple of that.
    void OfferCoins(int coins, CoinEarnWay claimWay);

    Ref<GameController> _gameController;
    Ref<Roller> _roller;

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
