/*
 * Tests a level or catalogue that has been read against the limits that its users depend on, and
 * returns the first fault as text, or nothing. For a level the size comes first, then furniture,
 * walls and cars, since the later tests calculate with the width and height. Nothing is repaired
 * or changed.
 */
#include "game/levels/Soundness.h"

#include <algorithm>

namespace Velmora::Soundness {
namespace {

using Fault = std::optional<std::string>;

/// Walls, obstacles and paths may reach this far past the cells, onto the verge.
constexpr int Verge = 1;
constexpr std::size_t MaxGrandmas = 16;

// Each car is compared only with those before it, so a pair is tested once and the message names
// the later of the two, counted from 0. Cars must lie wholly on the cells and may not use the
// verge.
Fault FindCarFault(const Puzzle& puzzle)
{
    if (puzzle.Cars.empty()) {
        return "it has no car";
    }
    for (auto car = puzzle.Cars.begin(); car != puzzle.Cars.end(); ++car) {
        const auto number = car - puzzle.Cars.begin();
        if (CarTypeExtension::Length(car->Type) == 0) {
            return fmt::format("car {} is of an unknown type", number);
        }
        if (std::ranges::find(WallData::Sides, car->Orientaion) == WallData::Sides.end()) {
            return fmt::format("car {} faces no direction", number);
        }
        const CellRect footprint = car->Footprint();
        if (!puzzle.Cells().Contains(footprint)) {
            return fmt::format("car {} lies outside the lot", number);
        }
        const auto isUnderCar = [&](const CarData& other) { return footprint.Overlaps(other.Footprint()); };
        if (std::any_of(puzzle.Cars.begin(), car, isUnderCar) ||
            std::ranges::any_of(puzzle.Obstacles, [&](IVec2 cell) { return footprint.Contains(cell); })) {
            return fmt::format("car {} overlaps something", number);
        }
    }
    return std::nullopt;
}

Fault FindWallFault(const Puzzle& puzzle)
{
    for (const Orientation side : WallData::Sides) {
        const int length = puzzle.SideLength(side);
        int pieces = 0;
        for (const WallSegment& run : puzzle.Wall.On(side)) {
            // An empty or reversed run is passed over without a fault. Counted below, a run from 5
            // to 2 would take 3 off the sum and hide other pieces.
            if (run.End <= run.Start) {
                continue;
            }
            if (run.Start < -Verge || run.End > length + Verge) {
                return fmt::format("a wall runs past the {} side", NameOf(side));
            }
            // On a side of 10 the longest run goes from -1 to 11, which is 12 pieces. The limit is
            // then 24, enough for two full layers.
            pieces += run.End - run.Start;
        }
        // Runs may overlap, but not without end: every piece becomes an object of the scene.
        if (pieces > 2 * (length + 2 * Verge)) {
            return fmt::format("the {} side has too many walls", NameOf(side));
        }
    }
    return std::nullopt;
}

Fault FindFurnitureFault(const Puzzle& puzzle)
{
    const auto isOutside = [ground = puzzle.Cells().Grown(Verge)](IVec2 cell) { return !ground.Contains(cell); };
    // Repeated cells count too: a lot of 6 by 8 takes at most 48 obstacles. This also bounds the
    // search through the obstacles that FindCarFault makes for each car.
    if (std::ssize(puzzle.Obstacles) > puzzle.Width * puzzle.Height || puzzle.Grandmas.size() > MaxGrandmas) {
        return "it has too many obstacles or grandmas";
    }
    if (std::ranges::any_of(puzzle.Obstacles, isOutside)) {
        return "an obstacle lies outside the lot";
    }
    for (const GrandmaData& grandma : puzzle.Grandmas) {
        if (std::ranges::any_of(grandma.PathPoints, isOutside)) {
            return "a grandma walks out of the lot";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindFault(const Puzzle& puzzle)
{
    if (std::min(puzzle.Width, puzzle.Height) < 1 || std::max(puzzle.Width, puzzle.Height) > MaxSide) {
        return fmt::format("a lot of {}x{} is absurd", puzzle.Width, puzzle.Height);
    }
    // The size test has to stay ahead of these: with sides of at most 60, the product of width and
    // height is at most 3600 and cannot overflow.
    for (const auto find : {FindFurnitureFault, FindWallFault, FindCarFault}) {
        if (Fault fault = find(puzzle)) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindFault(const PuzzlePkg& catalogue)
{
    if (catalogue.classicIds.empty()) {
        return "it lists no classic level";
    }
    // An interval of 0 is allowed and makes every level from bossBeginIndex on a boss. One of -1
    // would give PuzzlePackage::GetPuzzleIndex a period of 0 to divide by. An empty boss list
    // passes; a boss level then simply finds no id.
    if (catalogue.bossBeginIndex < 0 || catalogue.bossInterval < 0) {
        return "its bosses have no place in the sequence";
    }
    return std::nullopt;
}

}  // namespace Velmora::Soundness
