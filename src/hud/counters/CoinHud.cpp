/*
 * Fits the shared money counter to coins by supplying the balance, its change signal and the
 * offer's path. The static calls pay and show the flight through `s_current`, the counter created
 * last.
 */
#include "hud/counters/CoinHud.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "hud/counters/ClaimWorthAnimator.h"
#include "hud/offers/WatchRVPanel.h"

namespace Velmora {

VELMORA_COMPONENT(CoinHud);

void CoinHud::OnCreate()
{
    MoneyHud::OnCreate();
    s_current = this;
    HudUtils::SetCoinHud(this);
}

void CoinHud::Pay(int amount, CoinEarnWay way, std::function<void()> onLanded)
{
    // Paid before the flight, so the coins do not depend on an animation that may be cut short.
    Managers::UserData().RewardCoins(amount, way);
    Fly(std::move(onLanded));
}

void CoinHud::PayOffer(int amount, CoinEarnWay way)
{
    Managers::UserData().RewardCoins(amount, way);
    FlyOffer();
}

void CoinHud::Fly(std::function<void()> onLanded)
{
    if (s_current) {
        s_current->PlayClaimCoinAnim(std::move(onLanded));
    } else if (onLanded) {
        onLanded();
    }
}

void CoinHud::FlyOffer()
{
    Fly([] { OnOfferLanded().Emit(); });
}

Signal<>& CoinHud::OnOfferLanded()
{
    // Shared by the whole program and made on first use, so listeners need no counter.
    static Signal<> signal;
    return signal;
}

void CoinHud::PlayClaimCoinAnim(std::function<void()> callback)
{
    // The number of icons is fixed, whatever the amount.
    ClaimAnimator().Play(FlightIcons, std::move(callback));
}

int CoinHud::Balance(const UserDataManager& player) const
{
    return player.Coins();
}

Signal<int>& CoinHud::BalanceChanged(UserDataManager& player) const
{
    return player.OnCoinChanged;
}

std::string_view CoinHud::OfferPath() const
{
    return WatchRVPanel::PATH;
}

}  // namespace Velmora
