// Tells a level or catalogue that the game can use from one that is well-formed but impossible.
#pragma once

#include "game/levels/Puzzle.h"
#include "game/levels/PuzzlePkg.h"

#include <optional>
#include <string>

namespace Velmora::Soundness {

/// The longest side of a car park, about twice that of the largest boss.
inline constexpr int MaxSide = 60;

/// Why the level cannot be built, if so. Whether it can be won is not asked.
std::optional<std::string> FindFault(const Puzzle& puzzle);

/// Why the catalogue gives no sequence of levels, if so.
std::optional<std::string> FindFault(const PuzzlePkg& catalogue);

}  // namespace Velmora::Soundness
