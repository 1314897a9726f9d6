/*
 * Works out which cells the grandmas' paths and a moving car cover, and compares the times at
 * which they get there. Paths are expanded cell by cell, a move becomes the rectangle it sweeps,
 * and a cell in both is a crossing. A start is refused when, at some crossing, she could arrive
 * before the car's tail has gone.
 */
#include "levels/solve/Walks.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora::Levels {
namespace {

// The game's pace, in milliseconds.
constexpr int SwipeTime = 150;
constexpr int CarTimePerCell = 50;
constexpr int GrandmaTimePerCell = 700;
/// The least she needs to reach a lane when one free cell lies between it and the cell she is nearest to.
constexpr int GrandmaTimeToArrive = 550;

CellRect Span(IVec2 a, IVec2 b)
{
    // Both ends count, hence the + 1: from 3,0 to 3,2 is one cell wide and three high.
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(a.X - b.X) + 1, std::abs(a.Y - b.Y) + 1};
}

/// Every cell of the lot that the car covers on its way.
CellRect Swept(const Puzzle& puzzle, const Move& move)
{
    // A car that leaves has no To, so the lot's own rectangle supplies the edge up to which it
    // sweeps.
    const CellRect end = move.To.value_or(puzzle.Cells());
    const IVec2 low{move.From.X, move.From.Y};
    const IVec2 high{move.From.Right() - 1, move.From.Top() - 1};
    switch (move.Direction) {
    case Orientation::North:
        return Span(low, {high.X, end.Top() - 1});
    case Orientation::South:
        return Span({low.X, end.Y}, high);
    case Orientation::East:
        return Span(low, {end.Right() - 1, high.Y});
    default:
        return Span({end.X, low.Y}, high);
    }
}

/// How far the car drives until its tail has left a cell of its lane.
int DistancePast(const Move& move, IVec2 cell)
{
    if (OrientationExtensions::IsVertical(move.Direction)) {
        // One term fits each way of driving, and for a cell ahead the larger is the right one. A
        // car on rows 0 to 2 going north is past row 4 after 5 cells; one on rows 4 to 6 going
        // south is past row 1 after 6.
        return std::max(cell.Y + 1 - move.From.Y, move.From.Top() - cell.Y);
    }
    return std::max(cell.X + 1 - move.From.X, move.From.Right() - cell.X);
}

}  // namespace

std::vector<CellRect> Legs(const Puzzle& puzzle)
{
    std::vector<CellRect> legs;
    for (const GrandmaData& grandma : puzzle.Grandmas) {
        for (std::size_t i = 1; i < grandma.PathPoints.size(); ++i) {
            legs.push_back(Span(grandma.PathPoints[i - 1], grandma.PathPoints[i]));
        }
    }
    return legs;
}

std::vector<IVec2> PathCells(const GrandmaData& grandma)
{
    std::vector<IVec2> cells;
    for (const IVec2 corner : grandma.PathPoints) {
        if (cells.empty()) {
            cells.push_back(corner);
        }
        // Each leg begins at the last cell added, so a shared corner is not listed twice. On a
        // straight leg only one coordinate changes.
        for (IVec2 cell = cells.back(); cell != corner;) {
            cell.X += std::clamp(corner.X - cell.X, -1, 1);
            cell.Y += std::clamp(corner.Y - cell.Y, -1, 1);
            cells.push_back(cell);
        }
    }
    return cells;
}

bool Crosses(const Puzzle& puzzle, const Move& move, const GrandmaData& grandma)
{
    const CellRect lane = Swept(puzzle, move);
    return std::ranges::any_of(PathCells(grandma), [&](IVec2 cell) { return lane.Contains(cell); });
}

bool IsClearOf(const Puzzle& puzzle, const Move& move, const GrandmaData& grandma, IVec2 herCell)
{
    const CellRect lane = Swept(puzzle, move);
    return std::ranges::none_of(PathCells(grandma), [&](IVec2 crossing) {
        const int steps = std::abs(crossing.X - herCell.X) + std::abs(crossing.Y - herCell.Y);
        // Two steps away she needs 550 ms. A car that must drive 5 cells is gone after 150 + 5*50
        // = 400 ms and may start; one that must drive 9 needs 600 ms and may not. At one step or
        // none her time is negative, so a crossing there always refuses the start.
        const int herTime = GrandmaTimeToArrive + (steps - 2) * GrandmaTimePerCell;
        return lane.Contains(crossing) && herTime < SwipeTime + DistancePast(move, crossing) * CarTimePerCell;
    });
}

bool IsSafeToStart(const Puzzle& puzzle, const Move& move, std::span<const IVec2> grandmaCells)
{
    for (std::size_t i = 0; i < std::min(puzzle.Grandmas.size(), grandmaCells.size()); ++i) {
        if (!IsClearOf(puzzle, move, puzzle.Grandmas[i], grandmaCells[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace Velmora::Levels
