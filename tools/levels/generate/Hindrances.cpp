#include "levels/generate/Hindrances.h"

#include "levels/generate/Parking.h"

#include <algorithm>
#include <set>

namespace Velmora::Levels {
namespace {

/// The same walls as few runs in order, with no gap that is too narrow for a car.
void Join(std::vector<WallSegment>& runs, int sideLength)
{
    std::ranges::sort(runs, {}, &WallSegment::Start);
    std::vector<WallSegment> joined;
    for (WallSegment run : runs) {
        run.Start = run.Start < CarTypeExtension::Width ? 0 : run.Start;
        run.End = sideLength - run.End < CarTypeExtension::Width ? sideLength : run.End;
        if (!joined.empty() && run.Start - joined.back().End < CarTypeExtension::Width) {
            joined.back().End = std::max(joined.back().End, run.End);
        } else {
            joined.push_back(run);
        }
    }
    runs = std::move(joined);
}

class Builder {
public:
    Builder(Puzzle& puzzle, const Ground& ground, const Plan& plan, Dice& dice)
        : _puzzle(puzzle), _ground(ground), _plan(plan), _dice(dice), _solution(Solve(puzzle).value())
    {
    }

    Solution Run()
    {
        AddObstacles();
        if (_plan.Walls > 0) {
            AddWalls();
            JoinWalls();
        }
        return std::move(_solution);
    }

private:
    /// The stretch of a side that some cells face.
    struct Exit {
        CellRect Cells;
        Orientation Side;
    };

    void AddObstacles()
    {
        for (const auto& [cell, area] : EmptyCells()) {
            const std::size_t before = _puzzle.Obstacles.size();
            if (std::ssize(_puzzle.Obstacles) >= _plan.Obstacles) {
                return;
            }
            const CellRect around = cell.Grown(1);
            if (std::ranges::any_of(_puzzle.Obstacles, [&](IVec2 other) { return around.Contains(other); })) {
                continue;
            }
            for (const CellRect& image : ImagesOf(cell, _plan.Balance, area)) {
                _puzzle.Obstacles.push_back({image.X, image.Y});
            }
            if (!Keep(false)) {
                _puzzle.Obstacles.resize(before);
            }
        }
    }

    /// Each with the area it lies in, shuffled.
    std::vector<std::pair<CellRect, CellRect>> EmptyCells()
    {
        CellBits cars;
        for (const CarData& car : _puzzle.Cars) {
            cars.Flip(car.Footprint());
        }
        std::vector<std::pair<CellRect, CellRect>> cells;
        for (const CellRect& area : _ground.Areas) {
            for (int i = 0; i < area.Width * area.Height; ++i) {
                const CellRect cell{area.X + i % area.Width, area.Y + i / area.Width, 1, 1};
                if (cars.IsFree(cell)) {
                    cells.emplace_back(cell, area);
                }
            }
        }
        _dice.Shuffle(cells);
        return cells;
    }

    /// Walls go across the lanes that cars leave by, and stay only if they hold a car back.
    void AddWalls()
    {
        // A wall sends cars out by other lanes, which the next round can close in turn.
        constexpr int Rounds = 3;
        for (int round = 0; round < Rounds; ++round) {
            for (const Exit& exit : UsedExits()) {
                if (WalledShare() >= _plan.Walls && (_solution.Shunts > 0 || _plan.Shunts.InAll == 0)) {
                    return;
                }
                TryToClose(exit, true);
            }
        }
    }

    /// Closes narrow gaps where the level allows it, since a few long walls look better than many stubs.
    void JoinWalls()
    {
        constexpr int WidestGap = 4;
        for (const Orientation side : WallData::Sides) {
            std::vector<WallSegment> runs = _puzzle.Wall.On(side);
            runs.push_back({_puzzle.SideLength(side), 0});
            int start = 0;
            for (const WallSegment& run : runs) {
                if (const int gap = run.Start - start; gap > 0 && gap <= WidestGap && runs.size() > 1) {
                    TryToClose({{start, start, gap, gap}, side}, false);
                }
                start = run.End;
            }
        }
    }

    void TryToClose(const Exit& exit, bool mustMatter)
    {
        const WallData before = _puzzle.Wall;
        Close(exit);
        if (_puzzle.Wall != before && !Keep(mustMatter)) {
            _puzzle.Wall = before;
        }
    }

    /// The lanes that the solution uses and that no earlier round has tried to close, shuffled.
    std::vector<Exit> UsedExits()
    {
        std::vector<Exit> exits;
        for (const Move& move : _solution.Moves) {
            const int lane = OrientationExtensions::IsVertical(move.Direction) ? move.From.X : move.From.Y;
            if (!move.IsShunt() && _tried.emplace(move.Direction, lane).second) {
                exits.push_back({move.From, move.Direction});
            }
        }
        _dice.Shuffle(exits);
        return exits;
    }

    void Close(const Exit& exit)
    {
        const bool isVertical = OrientationExtensions::IsVertical(exit.Side);
        for (const Flip flip : FlipsOf(_plan.Balance)) {
            const CellRect cells = Flipped(exit.Cells, flip, _ground.Bounds);
            const Orientation side = (isVertical ? flip.NorthSouth : flip.EastWest) ? Opposite(exit.Side) : exit.Side;
            std::vector<WallSegment>& runs = _puzzle.Wall.On(side);
            runs.push_back(isVertical ? WallSegment{cells.X, cells.Right()} : WallSegment{cells.Y, cells.Top()});
            Join(runs, _puzzle.SideLength(side));
        }
    }

    int WalledShare() const
    {
        const int pieces = static_cast<int>(_puzzle.Wall.Pieces().size());
        return 100 * pieces / (2 * (_puzzle.Width + _puzzle.Height));
    }

    /// Adopts the level as it now stands if it is solvable, and no easier than it was.
    bool Keep(bool mustMatter)
    {
        std::optional<Solution> solution = Solve(_puzzle, _plan.Shunts);
        if (!solution) {
            return false;
        }
        const auto change =
            std::pair(solution->Shunts, solution->Tangle) <=> std::pair(_solution.Shunts, _solution.Tangle);
        if (change < 0 || (change == 0 && mustMatter && solution->Moves == _solution.Moves)) {
            return false;
        }
        _solution = std::move(*solution);
        return true;
    }

    Puzzle& _puzzle;
    const Ground& _ground;
    const Plan& _plan;
    Dice& _dice;
    Solution _solution;
    std::set<std::pair<Orientation, int>> _tried;
};

}  // namespace

Solution AddHindrances(Puzzle& puzzle, const Ground& ground, const Plan& plan, Dice& dice)
{
    return Builder(puzzle, ground, plan, dice).Run();
}

}  // namespace Velmora::Levels
