// The catalogue of a level package: which levels it holds, in which order, and where the bosses come.
#pragma once

#include <optional>
#include <vector>

namespace Velmora {

struct PuzzlePkg {
    std::vector<int> classicIds;
    std::vector<int> bossIds;
    /// The level number of the first boss.
    int bossBeginIndex = 0;
    /// How many classic levels lie between two bosses.
    int bossInterval = 0;

    /// The id at a place in the sequence. Past its end, one drawn anew from the late levels; none from an empty list.
    std::optional<int> GetClassicId(int classicIndex) const;
    std::optional<int> GetBossId(int bossIndex) const;

    bool operator==(const PuzzlePkg&) const = default;
};

}  // namespace Velmora
