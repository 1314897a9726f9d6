// Orders a level's cars so that a skin, dealing its colours in turn, gives cars that touch different colours.
#pragma once

#include "levels/generate/Dice.h"

#include "game/levels/Puzzle.h"

namespace Velmora::Levels {

/// Which places in the file a car may move to.
enum class Drop {
    /// The cars of a classic level drop in one after another in the file's order, from the far end of the lot to the
    /// near one. Each stays within a few places of where that order put it, so that the drop still sweeps.
    Sweep,
    /// A boss fills from the centre outwards, whatever the order.
    FromCentre,
};

/// Puts the cars in an order in which as few touching pairs as the search can find look alike under any palette.
void DealPaints(Puzzle& level, Drop drop, Dice& dice);

}  // namespace Velmora::Levels
