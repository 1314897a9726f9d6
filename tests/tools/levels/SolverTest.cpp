/*
 * Tests the solver, the judging of fairness and the parser on small drawn lots. Coordinates count
 * from the south-west corner, a rectangle is given as x, y, width and height, and a # in the
 * border is a wall while the rest of the border is open. The lots Knot and Crossing serve several
 * tests, which append a grandma's path to them as a last line.
 */
#include "levels/check/Fairness.h"
#include "levels/package/Drawing.h"
#include "levels/solve/Walks.h"

#include <gmock/gmock.h>

namespace Velmora::Levels {
namespace {

using testing::HasSubstr;

/// Each car bars the only way out of the one behind it.
const std::string Knot = R"(
    +--#####+
    #aaA..bb|
    #aaA..bb|
    #DD...BB#
    |dd..Ccc#
    |dd..Ccc#
    +#####--+
)";

const std::string Crossing = R"(
    +---------+
    |AA.......|
    |aa.......|
    |aa.......|
    |.........|
    +---------+
)";

TEST(Solver, ACarSlidesUntilSomethingInEitherLaneStopsIt)
{
    const Lot lot(ParseDrawing(R"(
        +---#---+
        |.......|
        |..AA...|
        |..aaBbb|
        |*.aaBbb#
        |.......|
        |.......|
        +-------+)"));
    // The wall piece stands over only one of the car's two columns, yet it stops the car after one
    // cell, from y 2 to y 3.
    EXPECT_EQ(lot.Swipe(0, Orientation::North).To, (CellRect{2, 3, 2, 3}));
    EXPECT_EQ(lot.Swipe(0, Orientation::South).To, std::nullopt);
    EXPECT_EQ(lot.Swipe(1, Orientation::East).To, (CellRect{4, 2, 3, 2}));

    Lot afterwards = lot;
    afterwards.Play(lot.Swipe(0, Orientation::South));
    // With car 0 gone, car 1 slides from x 4 to x 1, where the obstacle at x 0 blocks one of its
    // two rows.
    EXPECT_EQ(afterwards.Swipe(1, Orientation::West).To, (CellRect{1, 2, 3, 2}));
}

TEST(Solver, ShuntsWhenNoCarCanLeave)
{
    using enum Orientation;
    // Cars are numbered in reading order and not by letter, so D is 2 and C is 3. Car 0 first
    // slides from x 0 to x 2, where car 1 stops it. That clears the two west columns for car 2,
    // after which 3, 1 and 0 leave in turn.
    const Solution solution = Solve(ParseDrawing(Knot)).value();
    std::vector<std::tuple<int, Orientation, bool>> swipes;
    for (const Move& move : solution.Moves) {
        swipes.emplace_back(move.Car, move.Direction, move.IsShunt());
    }
    EXPECT_EQ(swipes, (decltype(swipes){
                          {0, East, true}, {2, North, false}, {3, West, false}, {1, South, false}, {0, East, false}}));
    EXPECT_FALSE(Solve(ParseDrawing(Knot), {.InAll = 0}));
}

TEST(Solver, WaitsUntilTheGrandmaIsWellClearOfTheLane)
{
    const Puzzle puzzle = ParseDrawing(Crossing + "grandma 0,0 8,0");
    const Lot lot(puzzle);
    // The car's lane covers x 0 and 1. At x 2 she is out of it but still too near. Northwards the
    // car never enters her row, so her place does not matter.
    for (const auto& [x, isSafe] : {std::pair{1, false}, {2, false}, {3, true}}) {
        const IVec2 herCell[] = {{x, 0}};
        EXPECT_EQ(IsSafeToStart(puzzle, lot.Swipe(0, Orientation::South), herCell), isSafe) << x;
        EXPECT_TRUE(IsSafeToStart(puzzle, lot.Swipe(0, Orientation::North), herCell)) << x;
    }
}

TEST(Fairness, NamesTheRuleThatALevelBreaks)
{
    // Puts walls over the car's two columns, so that its only way out is south across her row. On
    // the path that ends at x 2 she never gets far enough from the lane, hence "no time to pass"
    // below.
    const std::string wayOutSouth = "+##-------+" + Crossing.substr(Crossing.find("+\n") + 1);
    const std::pair<std::string, const char*> levels[] = {
        {Knot, "fair"},
        {Knot + "grandma 3,0 3,4", "it jams"},  // Either shunt would end on her path.
        {wayOutSouth + "grandma 0,0 8,0", "fair"},
        {wayOutSouth + "grandma 0,0 2,0", "no time to pass"},
        {Crossing + "grandma 3,0 5,2", "not a straight line"},
        {Crossing + "grandma 0,1 8,1", "not empty"},
        {"+--+\n|AA|\n|aa|\n|aa|\n|..|\n|..|\n+--+\ngrandma 0,0 0,1", "drive along"}};
    for (const auto& [drawing, words] : levels) {
        const Verdict verdict = Judge(ParseDrawing(drawing));
        const auto* fault = std::get_if<std::string>(&verdict);
        EXPECT_THAT(fault ? *fault : "fair", HasSubstr(words)) << drawing;
    }
}

TEST(Fairness, TheTutorialDoesNotSeeAnObstacleRightInFrontOfACar)
{
    // The obstacle is in the car's lane in both drawings. One empty cell between them makes the
    // difference.
    EXPECT_FALSE(CanBeTaught(ParseDrawing("+--+\n|..|\n|*.|\n|AA|\n|aa|\n|aa|\n+--+")));
    EXPECT_TRUE(CanBeTaught(ParseDrawing("+--+\n|*.|\n|..|\n|AA|\n|aa|\n|aa|\n+--+")));
}

TEST(Drawing, RefusesWhatIsNoLevel)
{
    // In turn: nothing at all, a row without its east border, an upright car of two rows instead
    // of three, a car without a nose, and a car that runs into the border.
    for (const char* drawing : {"", "+--+\n|AA|\n|aa\n+--+", "+--+\n|AA|\n|aa|\n+--+", "+--+\n|aa|\n|aa|\n|aa|\n+--+",
                                "+--+\n|AAA\n|aaa\n|aaa\n+--+"}) {
        EXPECT_THROW(ParseDrawing(drawing), std::runtime_error) << drawing;
    }
}

}  // namespace
}  // namespace Velmora::Levels
