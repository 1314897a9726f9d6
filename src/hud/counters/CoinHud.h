// The scene's coin counter.
#pragma once

#include "core/player/MoneyWays.h"
#include "hud/counters/MoneyHud.h"

#include <functional>

namespace Velmora {

class CoinHud final : public MoneyHud {
public:
    /// Null in a scene without one.
    static CoinHud* Current() { return s_current.Get(); }

    /// Rewards the player now, then shows the flight. In a scene without a counter, `onLanded` runs at once.
    static void Pay(int amount, CoinEarnWay way, std::function<void()> onLanded = {});
    /// The same for an offer that can open in any scene: its flight ends in `OnOfferLanded`.
    static void PayOffer(int amount, CoinEarnWay way);
    /// The flights alone, for coins already paid.
    static void Fly(std::function<void()> onLanded = {});
    static void FlyOffer();
    /// For a scene that shows what the player can afford.
    static Signal<>& OnOfferLanded();

    Node& CoinImg() const { return Icon(); }
    void PlayClaimCoinAnim(std::function<void()> callback = {});

private:
    static constexpr int FlightIcons = 12;

    void OnCreate() override;
    int Balance(const UserDataManager& player) const override;
    Signal<int>& BalanceChanged(UserDataManager& player) const override;
    std::string_view OfferPath() const override;

    static inline Ref<CoinHud> s_current;
};

}  // namespace Velmora
