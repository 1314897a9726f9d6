/*
 * Does for gems what the coin counter does for coins: static calls pay and show the flight on the
 * counter created last, and the overrides supply the balance, its signal and the offer's path.
 */
#include "hud/counters/GemHud.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "hud/counters/ClaimWorthAnimator.h"
#include "hud/offers/GetGemPanel.h"

namespace Velmora {

VELMORA_COMPONENT(GemHud);

void GemHud::OnCreate()
{
    MoneyHud::OnCreate();
    s_current = this;
    HudUtils::SetGemHud(this);
}

void GemHud::Pay(int amount, GemEarnWay way, std::function<void()> onLanded)
{
    // The balance is credited first; `onLanded` marks the end of the show, not of the payment.
    Managers::UserData().RewardGems(amount, way);
    Fly(std::move(onLanded));
}

void GemHud::Fly(std::function<void()> onLanded)
{
    if (s_current) {
        s_current->PlayClaimGemAnim(std::move(onLanded));
    } else if (onLanded) {
        onLanded();
    }
}

void GemHud::SetTop(bool isInteractable)
{
    FadeIn(isInteractable);
    MoneyHud::SetTop();
}

void GemHud::PlayClaimGemAnim(std::function<void()> callback)
{
    // Ten icons at one a frame, whatever the amount.
    ClaimAnimator().Play(FlightIcons, std::move(callback));
}

int GemHud::Balance(const UserDataManager& player) const
{
    return player.Gems();
}

Signal<int>& GemHud::BalanceChanged(UserDataManager& player) const
{
    return player.OnGemChanged;
}

std::string_view GemHud::OfferPath() const
{
    return GetGemPanel::PATH;
}

}  // namespace Velmora
