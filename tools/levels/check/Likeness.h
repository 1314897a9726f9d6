// What makes two levels the same to a player.
#pragma once

#include "game/levels/Puzzle.h"

namespace Velmora::Levels {

/// Equal for lots of one size whose cars stand on the same cells, also when mirrored or turned about, whichever way
/// the cars face and whatever stands around them.
using Likeness = std::vector<CellRect>;

Likeness LikenessOf(const Puzzle& puzzle);

/// Which way a picture is turned over; both at once make a half turn.
struct Flip {
    bool EastWest = false;
    bool NorthSouth = false;
};

/// The image of some cells when the area they lie in is flipped.
CellRect Flipped(CellRect cells, Flip flip, const CellRect& area);

}  // namespace Velmora::Levels
