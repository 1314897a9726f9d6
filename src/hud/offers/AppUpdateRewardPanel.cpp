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
    if (!Settle()) {
        return;
    }
    Managers::UserData().SetClaimedAppUpdateRewardVersion(Platform::Product::Version());
    HudUtils::SetHudTop();
    CoinHud::Pay(RewardCoins, CoinEarnWay::AppUpdateReward);
    GemHud::Pay(RewardGems, GemEarnWay::AppUpdateReward);
    Close();
}

}  // namespace Velmora
