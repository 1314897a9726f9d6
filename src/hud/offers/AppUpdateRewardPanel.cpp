/*
 * Pays a fixed reward of coins and gems on a tap, and records the running app version with it. The
 * labels and the claim read the same two constants, so the panel shows what it pays.
 */
#include "hud/offers/AppUpdateRewardPanel.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"
#include "hud/counters/GemHud.h"
#include "platform/system/Device.h"

namespace Velmora {

VELMORA_COMPONENT(AppUpdateRewardPanel);

void AppUpdateRewardPanel::OnCreate()
{
    OnClick("SafeArea/Bg/ClaimBtn", &AppUpdateRewardPanel::OnClaimClicked);
    InitValue();
}

void AppUpdateRewardPanel::InitValue()
{
    Part<Label>("SafeArea/Bg/Coin/Count").SetText(GainText(RewardCoins));
    Part<Label>("SafeArea/Bg/Gem/Count").SetText(GainText(RewardGems));
}

void AppUpdateRewardPanel::OnClaimClicked()
{
    // A tap for which Settle gives false ends here, before anything is paid.
    if (!Settle()) {
        return;
    }
    // The version and both amounts go into a single claim. The flights below are given no amounts,
    // so the sums are settled here.
    Managers::UserData().Claim({.Record = UserDataKeys::ClaimedAppUpdateRewardVersion,
                                .Value = std::string(Platform::Product::Version()),
                                .Coins = RewardCoins,
                                .CoinWay = CoinEarnWay::AppUpdateReward,
                                .Gems = RewardGems,
                                .GemWay = GemEarnWay::AppUpdateReward});
    HudUtils::SetHudTop();
    CoinHud::Fly();
    GemHud::Fly();
    Close();
}

}  // namespace Velmora
