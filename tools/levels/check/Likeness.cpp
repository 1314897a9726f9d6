/*
 * Reduces a level to a list of rectangles that comes out the same whichever of its four flips it
 * is given in.
 */
#include "levels/check/Likeness.h"

#include <algorithm>

namespace Velmora::Levels {

CellRect Flipped(CellRect cells, Flip flip, const CellRect& area)
{
    if (flip.EastWest) {
        // In an area from 0 to 10, cells from 2 to 5 land on 5 to 8.
        cells.X = area.X + area.Right() - cells.Right();
    }
    if (flip.NorthSouth) {
        cells.Y = area.Y + area.Top() - cells.Top();
    }
    return cells;
}

Likeness LikenessOf(const Puzzle& puzzle)
{
    std::vector<Likeness> views;
    for (const Flip flip : {Flip{false, false}, {true, false}, {false, true}, {true, true}}) {
        Likeness& view = views.emplace_back(Likeness{puzzle.Cells()});
        for (const CarData& car : puzzle.Cars) {
            view.push_back(Flipped(car.Footprint(), flip, puzzle.Cells()));
        }
        // The lot stays in front of the sorted cars, whose order in the file no longer counts.
        std::sort(view.begin() + 1, view.end());
    }
    return std::ranges::min(views);
}

}  // namespace Velmora::Levels
