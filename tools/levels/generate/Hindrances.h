// Turns a lot of parked cars into a puzzle, by adding the obstacles and walls that entangle it.
#pragma once

#include "levels/generate/Footpaths.h"

namespace Velmora::Levels {

/// Keeps only what leaves the level solvable within the plan's shunts. Returns the solution of the finished level.
Solution AddHindrances(Puzzle& puzzle, const Ground& ground, const Plan& plan, Dice& dice);

}  // namespace Velmora::Levels
