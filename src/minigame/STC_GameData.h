// The mini-game's fixed numbers.
#pragma once

#include <vector>

namespace Velmora::STC {

struct STC_CarData {
    int MaxHealth = 140;
    /// The lowest health of each stage but the last. The punch that would cross one becomes a finisher.
    std::vector<int> StageHealth{95, 15};
    /// In the order of the car's parts. Every part takes the whole of every hit.
    std::vector<int> PartHealths{15, 70, 130, 25, 85,  120, 10,  30,  60, 45, 87,
                                 55, 80, 140, 40, 100, 140, 132, 110, 95, 75, 140};
};

struct STC_GameData {
    int ExplodeRewardCoin = 500;
    int ExplodeRewardGem = 20;
    STC_CarData CarData;
};

}  // namespace Velmora::STC
