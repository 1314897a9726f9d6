// Thanks a player who has come over from an older version, with coins and gems.
#pragma once

#include "hud/RewardDialog.h"

namespace Velmora {

class AppUpdateRewardPanel final : public RewardDialog {
public:
    static constexpr std::string_view PATH = "Hud/Prefab/AppUpdateRewardPanel.prefab";

private:
    static constexpr int RewardCoins = 1000;
    static constexpr int RewardGems = 20;

    void OnCreate() override;
    void InitValue();

    void OnClaimClicked();
};

}  // namespace Velmora
