/*
 * Shows the gem reward and pays it if the player's record does not yet hold it. Here that record,
 * not a Settle call, guards against a second payment, and the panel closes either way.
 */
#include "hud/offers/GemBonusPanel.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/counters/GemHud.h"

namespace Velmora {

VELMORA_COMPONENT(GemBonusPanel);

void GemBonusPanel::OnCreate()
{
    OnClick("SafeArea/Bg/ClaimBtn", &GemBonusPanel::OnClaimClicked);
    InitGemValusCount();
}

void GemBonusPanel::InitGemValusCount()
{
    Part<Label>("SafeArea/Bg/ClaimBtn/Count").SetText(GainText(RewardGems));
}

void GemBonusPanel::OnClaimClicked()
{
    UserDataManager& player = Managers::UserData();
    if (!player.IsClaimedFollowFBReward()) {
        // The mark goes in together with the gems, under the record that the test above asks
        // about.
        player.Claim({.Record = UserDataKeys::IsClaimedFollowFBReward,
                      .Value = 1,
                      .Gems = RewardGems,
                      .GemWay = GemEarnWay::FollowFacebook});
        GemHud::Fly();
    }
    Close();
}

}  // namespace Velmora
