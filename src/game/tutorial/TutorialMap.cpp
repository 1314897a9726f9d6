/*
 * Finds which way a car can drive straight out, by keeping a set of blocked cells and looking for
 * a clear strip from the car to the edge. The constructor fills the set from the puzzle, and
 * `MarkCar` can add or clear a car later. `Mark` and `IsFree` both take inclusive corners, and the
 * arithmetic of the other methods rests on that.
 */
#include "game/tutorial/TutorialMap.h"

#include <algorithm>

namespace Velmora {

TutorialMap::TutorialMap(const Puzzle& puzzle) : _width(puzzle.Width), _height(puzzle.Height)
{
    for (const CarData& car : puzzle.Cars) {
        MarkCar(car, true);
    }
    // Wall spans are half-open, hence `end - 1`: a north span {2, 4} marks x 2 and 3. The
    // northward search runs up to this same row, `_height + 1`, so a wall there blocks it.
    for (const auto [start, end] : puzzle.Wall.North) {
        Mark({start, _height + 1}, {end - 1, _height + 1});
    }
    for (const auto [start, end] : puzzle.Wall.South) {
        Mark({start, -1}, {end - 1, -1});
    }
    for (const auto [start, end] : puzzle.Wall.West) {
        Mark({-1, start}, {-1, end - 1});
    }
    for (const auto [start, end] : puzzle.Wall.East) {
        Mark({_width + 1, start}, {_width + 1, end - 1});
    }
    _taken.insert(puzzle.Obstacles.begin(), puzzle.Obstacles.end());
}

void TutorialMap::MarkCar(const CarData& car, bool isTaken)
{
    const CellRect cells = car.Footprint();
    Mark({cells.X, cells.Y}, {cells.Right(), cells.Top()}, isTaken);
}

Orientation TutorialMap::GetMoveOritention(const CarData& car) const
{
    const CellRect cells = car.Footprint();
    if (car.IsVertical()) {
        // The strip starts one past the footprint, so the car's own mark does not block it.
        if (IsFree({cells.X, cells.Top() + 1}, {cells.Right(), _height + 1})) {
            return Orientation::North;
        }
        return IsFree({cells.X, -1}, {cells.Right(), cells.Y - 1}) ? Orientation::South : Orientation::Unknown;
    }
    if (IsFree({-2, cells.Y}, {cells.X - 1, cells.Top()})) {
        return Orientation::West;
    }
    return IsFree({cells.Right() + 1, cells.Y}, {_width + 1, cells.Top()}) ? Orientation::East : Orientation::Unknown;
}

void TutorialMap::Mark(IVec2 first, IVec2 last, bool isTaken)
{
    for (int x = first.X; x <= last.X; ++x) {
        for (int y = first.Y; y <= last.Y; ++y) {
            if (isTaken) {
                _taken.insert({x, y});
            } else {
                _taken.erase({x, y});
            }
        }
    }
}

bool TutorialMap::IsFree(IVec2 first, IVec2 last) const
{
    return std::ranges::none_of(_taken, [=](IVec2 cell) {
        return cell.X >= first.X && cell.X <= last.X && cell.Y >= first.Y && cell.Y <= last.Y;
    });
}

}  // namespace Velmora
