/*
 * Shows the price of a video on its button and pays it from the callback handed to RequestVideo.
 * Cancelling has to win Settle before it closes the panel.
 */
#include "hud/offers/WatchRVPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

namespace Velmora {

VELMORA_COMPONENT(WatchRVPanel);

void WatchRVPanel::OnCreate()
{
    // Must be set before UpdateRvBtnCount, which reaches the label through it.
    _rvBtn = OnClick("SafeArea/Bg/RvBtn", &WatchRVPanel::ClickToAddCoins);
    _closeBtn = OnClick("SafeArea/Bg/CancelBtn", &WatchRVPanel::OnCancelClicked);
    UpdateRvBtnCount();
}

void WatchRVPanel::UpdateRvBtnCount()
{
    _rvBtn->GetNode().Require<Label>("Text").SetText(GainText(RewardCoins));
}

void WatchRVPanel::ClickToAddCoins()
{
    const auto pay = [this] {
        CoinHud::PayOffer(RewardCoins, CoinEarnWay::RewardVideo);
        Close();
    };
    RequestVideo(AdUnit::AddCoins, {_rvBtn, _closeBtn}, pay);
}

void WatchRVPanel::OnCancelClicked()
{
    if (Settle()) {
        Close();
    }
}

}  // namespace Velmora
