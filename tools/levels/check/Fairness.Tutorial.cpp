// The tutorial sees the lot through a coarse map, on which a car is a cell larger to the north and east than it is.
#include "levels/check/Fairness.h"

#include "game/tutorial/TutorialMap.h"

#include <algorithm>
#include <set>

namespace Velmora::Levels {
namespace {

/// The swipe that the hand shows.
std::optional<Move> Hint(const Puzzle& puzzle, const Lot& lot)
{
    Puzzle remaining = puzzle;
    remaining.Cars.clear();
    for (const int car : lot.Parked()) {
        remaining.Cars.push_back(puzzle.Cars[car]);
    }
    const TutorialMap map(remaining);
    for (const int car : lot.Parked()) {
        if (const Orientation way = map.GetMoveOritention(puzzle.Cars[car]); way != Orientation::Unknown) {
            return lot.Swipe(car, way);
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
