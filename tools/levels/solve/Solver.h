// Finds the swipes that clear a car park, the way a careful player would.
#pragma once

#include "levels/solve/Lot.h"

#include <limits>

namespace Velmora::Levels {

/// A fair level never needs more shunts than this to free the next car.
inline constexpr int MaxShuntsInARow = 3;

struct ShuntLimits {
    int InARow = MaxShuntsInARow;
    int InAll = std::numeric_limits<int>::max();
};

struct Solution {
    /// To play them in the game, start each once the car before it is on the road or has settled, and once
    /// `IsSafeToStart` (Walks.h) agrees.
    std::vector<Move> Moves;
    int Shunts = 0;
    int FreeAtStart = 0;
    /// How many rounds it takes when every car that can leave does so at once.
    int Waves = 0;
    /// The sum of the waves in which the cars leave: how entangled they are.
    int Tangle = 0;
};

/// Drives out every car that can leave and, when none can, makes the fewest shunts that free one. No shunt ends on a
/// grandma's path. A car that leaves only makes room, so the cars left when none can leave are the same whatever the
/// order: this one line of play stands for all of them.
std::optional<Solution> Solve(const Puzzle& puzzle, ShuntLimits limits = {});

/// The same from the middle of a game of that level.
std::optional<Solution> Solve(const Puzzle& puzzle, Lot lot, ShuntLimits limits = {});

}  // namespace Velmora::Levels
