/*
 * Keeps track of the taken cells of a level while its cars are shunted and driven out. The
 * constructor marks cars, obstacles and walls on one board of bits; `Swipe` and `FindExit` only
 * work out a move from it, and `Play` carries one out. `Play` checks nothing, so a move must have
 * been worked out for the present state of the lot.
 */
#include "levels/solve/Lot.h"

namespace Velmora::Levels {

IVec2 WallCell(const Puzzle& puzzle, Orientation side, int along)
{
    if (OrientationExtensions::IsVertical(side)) {
        return {along, side == Orientation::North ? puzzle.Height : -1};
    }
    return {side == Orientation::East ? puzzle.Width : -1, along};
}

CellRect Shifted(CellRect cells, Orientation direction, int distance)
{
    const bool isForward = direction == Orientation::North || direction == Orientation::East;
    (OrientationExtensions::IsVertical(direction) ? cells.Y : cells.X) += isForward ? distance : -distance;
    return cells;
}

Orientation Opposite(Orientation direction)
{
    using enum Orientation;
    if (OrientationExtensions::IsVertical(direction)) {
        return direction == North ? South : North;
    }
    return direction == East ? West : East;
}

Lot::Lot(const Puzzle& puzzle)
{
    _cars.reserve(puzzle.Cars.size());
    _parked.reserve(puzzle.Cars.size());
    for (const CarData& car : puzzle.Cars) {
        _parked.push_back(static_cast<int>(_cars.size()));
        _cars.push_back({car.Footprint(), {car.Orientaion, Opposite(car.Orientaion)}});
        _taken.Flip(car.Footprint());
    }
    // Obstacles and walls are set, not flipped, so one that is listed twice stays taken.
    for (const IVec2 obstacle : puzzle.Obstacles) {
        _taken.Take(obstacle);
    }
    for (const auto [side, along] : puzzle.Wall.Pieces()) {
        _taken.Take(WallCell(puzzle, side, along));
    }
}

Move Lot::Swipe(int car, Orientation direction) const
{
    Move move{car, direction, _cars[car].Cells, std::nullopt};
    if (const std::optional<int> room = _taken.Room(move.From, direction)) {
        move.To = Shifted(move.From, direction, *room);
    }
    return move;
}

std::optional<Move> Lot::FindExit(int car) const
{
    for (const Orientation direction : Directions(car)) {
        if (const Move move = Swipe(car, direction); !move.IsShunt()) {
            return move;
        }
    }
    return std::nullopt;
}

void Lot::Play(const Move& move)
{
    // Where From and To overlap, a cell is flipped twice and stays taken. A car that leaves keeps
    // its slot in `_cars`, so the numbers of the others still hold.
    _taken.Flip(move.From);
    if (move.IsShunt()) {
        _taken.Flip(*move.To);
        _cars[move.Car].Cells = *move.To;
    } else {
        std::erase(_parked, move.Car);
    }
}

void Lot::UndoShunt(const Move& shunt)
{
    // A shunt does not touch `_parked`, so the reverse move restores everything.
    Play({shunt.Car, Opposite(shunt.Direction), *shunt.To, shunt.From});
}

}  // namespace Velmora::Levels
