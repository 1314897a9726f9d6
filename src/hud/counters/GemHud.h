// The scene's gem counter.
#pragma once

#include "core/player/MoneyWays.h"
#include "hud/counters/MoneyHud.h"

#include <functional>

namespace Velmora {

class GemHud final : public MoneyHud {
public:
    /// Null in a scene without one.
    static GemHud* Current() { return s_current.Get(); }

    /// Rewards the player now, then shows the flight. In a scene without a counter, `onLanded` runs at once.
    static void Pay(int amount, GemEarnWay way, std::function<void()> onLanded = {});
    /// The flight alone, for gems already paid.
    static void Fly(std::function<void()> onLanded = {});

    /// Unlike the coin counter, it also fades in.
    void SetTop(bool isInteractable);
    void SetTop() override { SetTop(true); }

    Node& GemImg() const { return Icon(); }
    void PlayClaimGemAnim(std::function<void()> callback = {});

private:
    static constexpr int FlightIcons = 10;

    void OnCreate() override;
    int Balance(const UserDataManager& player) const override;
    Signal<int>& BalanceChanged(UserDataManager& player) const override;
    std::string_view OfferPath() const override;

    static inline Ref<GemHud> s_current;
};

}  // namespace Velmora
