// Where the grandmas walk, and when a car can get past them.
#pragma once

#include "levels/solve/Lot.h"

#include <span>

namespace Velmora::Levels {

/// The cells of each leg of every grandma's path, corners included.
std::vector<CellRect> Legs(const Puzzle& puzzle);

/// The cells of her path in walking order. Its legs must be straight.
std::vector<IVec2> PathCells(const GrandmaData& grandma);

/// Whether the move takes the car over her path.
bool Crosses(const Puzzle& puzzle, const Move& move, const GrandmaData& grandma);

/// Whether a car swiped now is past this grandma before she can reach its lane, whichever way she is walking.
bool IsClearOf(const Puzzle& puzzle, const Move& move, const GrandmaData& grandma, IVec2 herCell);

/// The same for all of them. `grandmaCells` holds the cell nearest to each, in the order of the level file.
bool IsSafeToStart(const Puzzle& puzzle, const Move& move, std::span<const IVec2> grandmaCells);

}  // namespace Velmora::Levels
