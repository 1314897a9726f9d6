// Celebrates a boss level, which always pays.
#pragma once

#include "game/panels/VictoryPanel.h"

namespace Velmora {

// Replaces the victory panel's opening and ending for a boss level: a fixed prize of 100 coins
// pops up, and landing coins lead on to the next level.
class BossWinPanel final : public VictoryPanel {
public:
    static constexpr std::string_view PATH = "Game/Panels/BossWinPanel.prefab";
    static constexpr int RewardCoins = 100;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnCoinsLanded() override;

    Routine PlayOpeningAnim();
    void PlayBigCoinAnim() { PopPrize(*_coin); }

    Ref<Node> _coin;
};

}  // namespace Velmora
