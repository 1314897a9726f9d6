/*
 * Clears a lot in turns: a wave drives out the cars that are free, and when a wave finds none, a
 * depth-first search shunts cars until one is. Moves and counts gather in one Solution, whose list
 * of moves is also the search's stack of shunts being tried. There is no solution when the limits
 * run out before a car is freed.
 */
#include "levels/solve/Solver.h"

#include "levels/solve/Walks.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

class Search {
public:
    Search(const Puzzle& puzzle, Lot& lot) : _lot(lot), _noParking(Legs(puzzle))
    {
        _solution.Moves.reserve(puzzle.Cars.size() + MaxShuntsInARow);
    }

    std::optional<Solution> Run(ShuntLimits limits)
    {
        _solution.FreeAtStart = DriveOutWave();
        while (!_lot.Parked().empty()) {
            // What is left of InAll also caps the search: with 3 in a row, 5 in all and 4 made,
            // one more may be tried. At 0 `FreeACar` fails at once.
            if (DriveOutWave() == 0 && !FreeACar(std::min(limits.InARow, limits.InAll - _solution.Shunts))) {
                return std::nullopt;
            }
        }
        return std::move(_solution);
    }

private:
    int DriveOutWave()
    {
        const std::size_t before = _solution.Moves.size();
        // The exits are gathered before the first is played, because `Play` removes cars from the
        // list walked here, and a car freed by another belongs to the next wave.
        for (const int car : _lot.Parked()) {
            if (_lot.CanLeave(car)) {
                _solution.Moves.push_back(*_lot.FindExit(car));
            }
        }
        const auto wave = std::span(_solution.Moves).subspan(before);
        for (const Move& exit : wave) {
            _lot.Play(exit);
        }
        const int count = static_cast<int>(wave.size());
        _solution.Waves += count > 0;
        // Waves of 3, 2 and 1 cars add up to 3*1 + 2*2 + 1*3 = 10.
        _solution.Tangle += count * _solution.Waves;
        return count;
    }

    bool FreeACar(int maxShunts)
    {
        // Trying one shunt first, then two and so on, makes the first success the shortest.
        for (int shunts = 1; shunts <= maxShunts; ++shunts) {
            if (Shunt(shunts)) {
                _solution.Shunts += shunts;
                return true;
            }
        }
        return false;
    }

    /// Looks for exactly that many shunts after which a car can leave, and plays them.
    bool Shunt(int count)
    {
        if (count == 0) {
            return std::ranges::any_of(_lot.Parked(), [&](int car) { return _lot.CanLeave(car); });
        }
        for (const int car : _lot.Parked()) {
            for (const Orientation direction : _lot.Directions(car)) {
                const Move move = _lot.Swipe(car, direction);
                if (!IsWorthTrying(move)) {
                    continue;
                }
                // A shunt leaves `Parked()` unchanged, so the loop over it stays valid. After a
                // failure, moves and lot are both put back before the next try.
                _lot.Play(move);
                _solution.Moves.push_back(move);
                if (Shunt(count - 1)) {
                    return true;
                }
                _solution.Moves.pop_back();
                _lot.UndoShunt(move);
            }
        }
        return false;
    }

    bool IsWorthTrying(const Move& move) const
    {
        // Two shunts of one car in a row end where the second alone would.
        const bool isSameCar = !_solution.Moves.empty() && _solution.Moves.back().Car == move.Car;
        return move.IsShunt() && *move.To != move.From && !isSameCar &&
               std::ranges::none_of(_noParking, [&](const CellRect& leg) { return leg.Overlaps(*move.To); });
    }

    Lot& _lot;
    std::vector<CellRect> _noParking;
    Solution _solution;
};

}  // namespace

std::optional<Solution> Solve(const Puzzle& puzzle, ShuntLimits limits)
{
    Lot lot(puzzle);
    return Search(puzzle, lot).Run(limits);
}

// The lot is passed by value, so the caller's game stays as it was.
std::optional<Solution> Solve(const Puzzle& puzzle, Lot lot, ShuntLimits limits)
{
    return Search(puzzle, lot).Run(limits);
}

}  // namespace Velmora::Levels
