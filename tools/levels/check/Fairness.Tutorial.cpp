// The tutorial sees the lot through a coarse map, on which a car is a cell larger to the north and east than it is.
#include "levels/check/Fairness.h"

#include <algorithm>
#include <set>

namespace Velmora::Levels {
namespace {

/// Both bounds are included.
CellRect Block(int west, int east, int south, int north)
{
    return {west, south, east - west + 1, north - south + 1};
}

std::vector<CellRect> Marks(const Puzzle& puzzle, const Lot& lot)
{
    std::vector<CellRect> marks;
    for (const int car : lot.Parked()) {
        const CellRect cells = puzzle.Cars[car].Footprint();
        marks.push_back(Block(cells.X, cells.Right(), cells.Y, cells.Top()));
    }
    for (const Orientation side : WallData::Sides) {
        for (const auto [start, end] : puzzle.Wall.On(side)) {
            const int y = side == Orientation::North ? puzzle.Height + 1 : -1;
            const int x = side == Orientation::East ? puzzle.Width + 1 : -1;
            marks.push_back(OrientationExtensions::IsVertical(side) ? Block(start, end - 1, y, y)
                                                                    : Block(x, x, start, end - 1));
        }
    }
    for (const IVec2 cell : puzzle.Obstacles) {
        marks.push_back({cell.X, cell.Y, 1, 1});
    }
    return marks;
}

/// The swipe that the hand shows.
std::optional<Move> Hint(const Puzzle& puzzle, const Lot& lot)
{
    using Way = std::pair<Orientation, CellRect>;
    const std::vector<CellRect> marks = Marks(puzzle, lot);
    for (const int car : lot.Parked()) {
        const CellRect at = puzzle.Cars[car].Footprint();
        const Way north{Orientation::North, Block(at.X, at.Right(), at.Top() + 1, puzzle.Height + 1)};
        const Way south{Orientation::South, Block(at.X, at.Right(), -1, at.Y - 1)};
        const Way west{Orientation::West, Block(-2, at.X - 1, at.Y, at.Top())};
        const Way east{Orientation::East, Block(at.Right() + 1, puzzle.Width + 1, at.Y, at.Top())};
        for (const Way& way : puzzle.Cars[car].IsVertical() ? std::array{north, south} : std::array{west, east}) {
            if (std::ranges::none_of(marks, [&](const CellRect& mark) { return mark.Overlaps(way.second); })) {
                return lot.Swipe(car, way.first);
            }
        }
    }
    return std::nullopt;
}

bool CanBeTaughtFrom(const Puzzle& puzzle, const Lot& lot, std::set<std::vector<int>>& seen)
{
    if (lot.Parked().empty() || !seen.insert(lot.Parked()).second) {
        return true;
    }
    const std::optional<Move> hint = Hint(puzzle, lot);
    if (!hint || hint->IsShunt()) {
        return false;
    }
    return std::ranges::all_of(lot.Parked(), [&](int car) {
        const std::optional<Move> exit = lot.FindExit(car);
        if (!exit) {
            return true;
        }
        Lot next = lot;
        next.Play(*exit);
        return CanBeTaughtFrom(puzzle, next, seen);
    });
}

}  // namespace

bool CanBeTaught(const Puzzle& puzzle)
{
    std::set<std::vector<int>> seen;
    return CanBeTaughtFrom(puzzle, Lot(puzzle), seen);
}

}  // namespace Velmora::Levels
