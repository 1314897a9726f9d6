// Hands over the coins of a bonus link.
#pragma once

#include "hud/RewardDialog.h"

#include <string>

namespace Velmora {

class BonusPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Hud/Prefab/BonusPanel.prefab";

    /// Replaces a bonus that is still unclaimed. Between scenes it shows nothing, and the token stays unredeemed.
    static void Show(int count, std::string token);

    void SetCoinCount(int count);

private:
    void OnCreate() override;

    void OnClaimClicked();

    int _coinCount = 0;
    std::string _redeemToken;
};

}  // namespace Velmora
