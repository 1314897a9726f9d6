/*
 * Tests the built-in levels and the tools that generate, pack and check them. The solver's swipes
 * are replayed on plain rectangles, apart from the solver's own lot, so that one mistake cannot
 * hide in both. The check is tested by spoiling: a package with bad or reordered levels goes in,
 * and the matching entry has to come out in the report. In these tests, reordering sound levels or
 * their cars shows up in Misses and leaves Faults empty.
 */
#include "levels/check/Figures.h"
#include "levels/generate/Generator.h"
#include "levels/package/Drawing.h"
#include "levels/solve/Solver.h"
#include "remote/BuiltInLevels.h"

#include <gmock/gmock.h>

#include <functional>

namespace Velmora::Levels {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// Whether a car's cells meet an obstacle or a wall, by plain looking instead of the solver's bits.
bool HitsFixture(const Puzzle& puzzle, const CellRect& cells)
{
    for (const auto [side, along] : puzzle.Wall.Pieces()) {
        if (cells.Contains(WallCell(puzzle, side, along))) {
            return true;
        }
    }
    return std::ranges::any_of(puzzle.Obstacles, [&](IVec2 cell) { return cells.Contains(cell); });
}

/// Plays the swipes a cell at a time, and returns how many cars are left.
std::size_t Replay(const Puzzle& puzzle, const std::vector<Move>& moves)
{
    // Keyed by the car's index in the puzzle, which is what Move.Car holds. A car that has left is
    // missing here, so a later move of it makes at() throw and fails the test.
    std::map<int, CellRect> cars;
    for (const CarData& car : puzzle.Cars) {
        cars.emplace(static_cast<int>(cars.size()), car.Footprint());
    }
    for (const Move& move : moves) {
        CellRect cells = cars.at(move.Car);
        // Taken out first, or the car would overlap itself one cell on. It is put back only where
        // it stops. Once it is no longer wholly inside the lot, the loop ends without putting it
        // back, which counts it as gone.
        cars.erase(move.Car);
        while (puzzle.Cells().Contains(cells)) {
            const CellRect next = Shifted(cells, move.Direction, 1);
            if (HitsFixture(puzzle, next) ||
                std::ranges::any_of(cars, [&](const auto& other) { return next.Overlaps(other.second); })) {
                cars.emplace(move.Car, cells);
                break;
            }
            cells = next;
        }
    }
    return cars.size();
}

TEST(LevelPackage, TheSolversSwipesClearASpreadOfTheBuiltInLevels)
{
    const Package& package = BuiltInLevels();
    ASSERT_EQ(std::tuple(package.Classics.size(), package.Bosses.size(), package.BossBegin, package.BossInterval),
              std::tuple(5200u, 1100u, 10, 5));
    // Pointers, because a list of the vectors themselves would copy every level. The step of 37
    // visits 141 classics and 30 bosses.
    for (const auto* levels : {&package.Classics, &package.Bosses}) {
        for (std::size_t i = 0; i < levels->size(); i += 37) {
            const Puzzle& level = (*levels)[i];
            EXPECT_EQ(Replay(level, Solve(level).value().Moves), 0u) << Draw(level);
            // A drawing is read row by row; the order of the file, in which the paints are dealt, it does not keep.
            EXPECT_THAT(ParseDrawing(Draw(level)).Cars, UnorderedElementsAreArray(level.Cars)) << Draw(level);
        }
    }
}

TEST(LevelPackage, DependsOnItsSeedAndNotOnTheThreads)
{
    const auto bytes = [](std::uint64_t seed, int threads) {
        return PackPackage(GeneratePackage({.Seed = seed, .Classics = 30, .Bosses = 2, .Threads = threads}));
    };
    EXPECT_TRUE(bytes(7, 1) == bytes(7, 3));
    // Without this, a generator that ignores its seed would pass.
    EXPECT_FALSE(bytes(7, 1) == bytes(8, 1));
}

TEST(LevelPackage, TheCheckFindsUnfairAndRepeatedLevels)
{
    // Turned half round, the second boss has its car where the first has it and differs only in
    // the wall. In the third, a wall piece at each end bars one of the car's two lanes, which is
    // enough to hold it.
    const Package package{.Bosses = {ParseDrawing("+---+\n|AA.|\n|aa.|\n|aa.|\n+---+"),
                                     ParseDrawing("+---+\n|.aa|\n|.aa|\n|.AA|\n+###+"),
                                     ParseDrawing("+#-+\n|AA|\n|aa|\n|aa|\n+-#+")}};
    EXPECT_THAT(CheckPackage(package).Faults, ElementsAre("boss-2: it is like boss-1", "boss-3: it jams"));
}

TEST(LevelPackage, TheCheckFindsALotStripedByThePaints)
{
    // Written row by row, as the cars of the fullest bosses once were: under 4 and 6 colours every column is one
    // colour.
    Package package = BuiltInLevels();
    std::ranges::sort(package.Bosses[511].Cars, {}, [](const CarData& car) {
        return IVec2{-car.Footprint().Top(), car.Position.X};
    });
    const Report report = CheckPackage(package);
    ASSERT_THAT(report.Faults, IsEmpty());
    EXPECT_THAT(report.Misses, ElementsAre(AllOf(HasSubstr("pairs of cars that touch"), HasSubstr("(boss-512)"))));
}

TEST(LevelPackage, PlacesALevelNumberAsTheGameDoes)
{
    const Package package{.BossBegin = 10, .BossInterval = 5};
    // Five classics stand between two bosses, so bosses come at 10, 16, 22 and so on. Number 40 is
    // boss (40 - 10) / 6 = 5, and 17 is classic 15 because two bosses came before it.
    const std::pair<int, std::tuple<bool, int>> places[] = {{0, {false, 0}},   {9, {false, 9}},   {10, {true, 0}},
                                                            {11, {false, 10}}, {15, {false, 14}}, {16, {true, 1}},
                                                            {17, {false, 15}}, {40, {true, 5}}};
    for (const auto& [number, place] : places) {
        const Place placed = package.PlaceOf(number);
        EXPECT_EQ(std::tuple(placed.IsBoss, placed.Index), place) << "level number " << number;
    }
    const Package allBosses{.BossBegin = 2};
    EXPECT_EQ(std::tuple(allBosses.PlaceOf(5).IsBoss, allBosses.PlaceOf(5).Index), std::tuple(true, 3));
}

TEST(LevelPackage, TheCheckHoldsTheFirstLevelsToTheirRamp)
{
    const auto mostCars = [](const std::vector<Puzzle>& levels) {
        return std::ranges::max_element(levels, {}, [](const Puzzle& level) { return level.Cars.size(); }) -
               levels.begin();
    };
    // A swap keeps the same set of levels, so only their order can be at fault. The last two
    // entries make the same swap, because that one break has to be reported in both ways.
    const std::pair<std::string_view, std::function<void(Package&)>> breaks[] = {
        {"", [](Package&) {}},
        {"the first boss",
         [&](Package& package) { std::swap(package.Bosses[0], package.Bosses[mostCars(package.Bosses)]); }},
        {"no level holds more than",
         [&](Package& package) { std::swap(package.Classics[3], package.Classics[mostCars(package.Classics)]); }},
        {"bosses grow by at most", [](Package& package) { std::swap(package.Bosses[1], package.Bosses[4]); }},
        // The first shunt among the walls, and none for five levels after it.
        {"first met", [](Package& package) { std::swap(package.Classics[3], package.Classics[7]); }},
        {"a shunt needed", [](Package& package) { std::swap(package.Classics[3], package.Classics[7]); }},
    };
    for (const auto& [aim, spoil] : breaks) {
        Package package = BuiltInLevels();
        spoil(package);
        const Report report = CheckPackage(package);
        ASSERT_THAT(report.Faults, IsEmpty());
        // The empty aim is the control. Contains would demand at least one miss even for an empty
        // text, so this case needs its own expectation.
        if (aim.empty()) {
            EXPECT_THAT(report.Misses, IsEmpty());
        } else {
            EXPECT_THAT(report.Misses, Contains(HasSubstr(aim)));
        }
    }
}

}  // namespace
}  // namespace Velmora::Levels
