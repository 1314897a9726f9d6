// The promises that every level of ours makes to the player.
#pragma once

#include "levels/solve/Solver.h"

#include <string>
#include <variant>

namespace Velmora::Levels {

/// A fair level's solution, or the rule that an unfair one breaks.
using Verdict = std::variant<Solution, std::string>;

Verdict Judge(const Puzzle& puzzle);

/// Whether the tutorial's hand has a correct move to show, in whatever order the player drives the cars out.
bool CanBeTaught(const Puzzle& puzzle);

}  // namespace Velmora::Levels
