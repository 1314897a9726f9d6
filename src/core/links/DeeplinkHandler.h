// Answers links with the game's own panels.
#pragma once

#include "core/links/IDeeplinkHandler.h"

#include <functional>

namespace Velmora {

class DeeplinkHandler final : public IDeeplinkHandler {
public:
    /// Opens the panel that pays the coins. It lives above the core, with the counters that they fly to.
    using CoinOffer = std::function<void(int count, const std::string& redeemToken)>;

    explicit DeeplinkHandler(CoinOffer offerCoins) : _offerCoins(std::move(offerCoins)) {}

    bool IsReady() const override;
    bool SupportsBonus(std::string_view type) const override;
    bool ShowBonusPanel(std::string_view type, int count, const std::string& redeemToken) override;
    void ShowPushUpdatePanel() override;

private:
    CoinOffer _offerCoins;
};

}  // namespace Velmora
