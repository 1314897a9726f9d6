#include "levels/check/Fairness.h"

#include "levels/solve/Walks.h"

#include <algorithm>

namespace Velmora::Levels {
namespace {

using Fault = std::optional<std::string>;

/// The most of their time, in percent and added up, that the grandmas may spend near the lane of any one move.
/// Below 100, there is a moment when all of them are clear, however their walks fall in step.
constexpr int MaxTimeInTheWay = 85;

/// Whether a car's lanes run along a leg. If it stopped there, she would wait for good right in front of it.
bool DrivesAlong(const CarData& car, const CellRect& leg, const Puzzle& puzzle)
{
    const CellRect cells = car.Footprint();
    const CellRect lanes = car.IsVertical() ? CellRect{cells.X, 0, cells.Width, puzzle.Height}
                                            : CellRect{0, cells.Y, puzzle.Width, cells.Height};
    return (car.IsVertical() ? leg.Height : leg.Width) > 1 && lanes.Overlaps(leg);
}

Fault FindPathFault(const Puzzle& puzzle)
{
    if (std::ranges::any_of(puzzle.Grandmas, [](const GrandmaData& each) { return each.PathPoints.size() < 2; })) {
        return "a grandma has no path";
    }
    for (const CellRect& leg : Legs(puzzle)) {
        if ((leg.Width > 1) == (leg.Height > 1) || !puzzle.Cells().Contains(leg)) {
            return "a grandma's leg is not a straight line in the lot";
        }
        if (std::ranges::any_of(puzzle.Obstacles, [&](IVec2 cell) { return leg.Contains(cell); }) ||
            std::ranges::any_of(puzzle.Cars, [&](const CarData& car) { return leg.Overlaps(car.Footprint()); })) {
            return "a grandma's path is not empty";
        }
        if (std::ranges::any_of(puzzle.Cars, [&](const CarData& car) { return DrivesAlong(car, leg, puzzle); })) {
            return "a car can drive along a grandma's path";
        }
    }
    return std::nullopt;
}

int TimeInTheWay(const Puzzle& puzzle, const Move& move, const GrandmaData& grandma)
{
    const std::vector<IVec2> cells = PathCells(grandma);
    // There and back, she visits each end once and every other cell twice.
    std::size_t visits = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!IsClearOf(puzzle, move, grandma, cells[i])) {
            visits += i == 0 || i + 1 == cells.size() ? 1 : 2;
        }
    }
    return static_cast<int>(100 * visits / (2 * (cells.size() - 1)));
}

Fault FindTimingFault(const Puzzle& puzzle, const Solution& solution)
{
    for (const Move& move : solution.Moves) {
        int share = 0;
        for (const GrandmaData& grandma : puzzle.Grandmas) {
            share += TimeInTheWay(puzzle, move, grandma);
        }
        if (share > MaxTimeInTheWay) {
            return fmt::format("car {} gets no time to pass a grandma", move.Car);
        }
    }
    return std::nullopt;
}

}  // namespace

Verdict Judge(const Puzzle& puzzle)
{
    if (Fault fault = Soundness::FindFault(puzzle)) {
        return *fault;
    }
    if (Fault fault = FindPathFault(puzzle)) {
        return *fault;
    }
    std::optional<Solution> solution = Solve(puzzle);
    if (!solution) {
        return "it jams";
    }
    if (Fault fault = FindTimingFault(puzzle, *solution)) {
        return *fault;
    }
    return std::move(*solution);
}

}  // namespace Velmora::Levels
