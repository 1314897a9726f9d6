/*
 * Offers one sum of coins in two ways: at once, or multiplied by the selected cell after a video.
 * The roller's signal keeps the multiple and the reward button's text in step, and both buttons
 * end in Pay. The derived panel decides what follows once the coins have landed.
 */
#include "game/panels/VictoryPanel.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/ui/Label.h"
#include "game/controller/GameController.h"
#include "game/panels/MultipleItem.h"
#include "game/panels/Roller.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

#include <fmt/format.h>

namespace Velmora {

void VictoryPanel::Prepare(Node& buttonParent)
{
    PreparePraise(buttonParent);
    _gameController = GameController::Current();
    _roller = Part<Roller>("SafeArea/Roller");
    _claimBtn->Clicked.Connect(this, &VictoryPanel::ClickClaimBtn);
    _rewardBtn->Clicked.Connect(this, &VictoryPanel::ClickRewardBtn);
    _roller->OnRollerScrollingEvent.Connect(this, &VictoryPanel::UpdateRewardBtnText);

    _roller->GetNode().SetActive(false);
    Part<Label>("SafeArea/TextParent/LevelIndex").SetText(_gameController->Data()->DisplayName());
}

// Call this before the roller starts: the reward text is worked out from _claimCount when a cell
// is announced, not when the offer changes.
void VictoryPanel::OfferCoins(int coins, CoinEarnWay claimWay)
{
    _claimCount = coins;
    _claimWay = claimWay;
    _claimBtn->GetNode().Require<Label>("Text").SetText(GainText(coins));
}

void VictoryPanel::UpdateRewardBtnText(const MultipleItem& multiple)
{
    _multiple = multiple.MultipleCount;
    Node& button = _rewardBtn->GetNode();
    button.Require<Label>("UpGroup/Text").SetText(fmt::format("x {}", _multiple));
    button.Require<Label>("Count").SetText(GainText(_claimCount * _multiple));
}

void VictoryPanel::ClickClaimBtn()
{
    // Settle() is called only if CanChoose() holds, and nothing is paid unless both return true.
    if (CanChoose() && Settle()) {
        _roller->StopRoller();
        Pay(_claimCount, _claimWay);
    }
}

void VictoryPanel::ClickRewardBtn()
{
    if (!CanChoose()) {
        return;
    }
    // Stopping first holds _multiple at the cell on show, since the payment reads it only when the
    // callback runs: 50 coins on a cell of 3 pay 150. The other callback restarts the sweep, which
    // selects the first cell again.
    _roller->StopRoller();
    ButtonExtensions::DisableTouchForSeconds(*_claimBtn, VideoBlockTime);
    RequestVideo(
        AdUnit::DoubleBox, [this] { Pay(_claimCount * _multiple, CoinEarnWay::BoxVideo); },
        [this] { _roller->EnableRunner(); });
}

void VictoryPanel::Pay(int coins, CoinEarnWay way)
{
    HideButtons();
    // Either way of claiming uses up the same noted prize, so it is forgotten here, in the step
    // that both share.
    Managers::UserData().ForgetPrize(PRIZE);
    CoinHud::Pay(coins, way, Guard(&VictoryPanel::OnCoinsLanded));
}

}  // namespace Velmora
