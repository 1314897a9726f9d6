/*
 * Opens small drawn lots in a running level, starts cars directly and checks where they stop, how
 * they leave and how drivers react to a hit. A level test draws its lot, calls StartMove, lets
 * time run and then reads the cars, the gate or the effects. Cars are addressed by number, and a
 * number keeps its meaning while the level's own list shrinks. The side of a hit is checked from
 * vectors alone, without a level.
 */
#include "engine/physics/BoxCollider.h"
#include "game/cars/ShakeHand.h"
#include "game/lot/ExitGateController.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;
using enum Orientation;

using Cars = LevelTest;

TEST_F(Cars, SettleAgainstWhateverStopsThem)
{
    Open(R"(
+-#----------+
|............|
|............|
|AA.......BB.|
|aa.......bb.|
|aa.......bb.|
|............|
#...cccC..*..|
|...cccC.....|
|............|
|DD..........|
|dd..........|
|dd..........|
+------------+)");
    // The moves build on one another, so their order matters. A cell is the car's lower left
    // corner, counted from the bottom left of the lot: car 0 is three long, so at y 9 it fills
    // rows 9 to 11 of 12. Sent south, it stops at 3, against car 3 in rows 0 to 2, and there it
    // holds car 2 at x 2. Once it is north again, car 2 gets through to the wall at x 0.
    for (const auto& [car, direction, cell] : {std::tuple{0, North, Vec2(0, 9)},  // A wall across one of its lanes.
                                               {0, North, {0, 9}},                // Again, with no room at all.
                                               {0, South, {0, 3}},                // A car.
                                               {2, East, {5, 4}},                 // An obstacle.
                                               {2, West, {2, 4}},                 // The side of a car.
                                               {1, South, {9, 6}},
                                               {0, North, {0, 9}},
                                               {2, West, {0, 4}}}) {
        Car(car)->StartMove(direction);
        RunFor(1);
        EXPECT_EQ(CellOf(car), cell) << "car " << car << ' ' << NameOf(direction);
        for (const Ref<CarController>& each : Level().Cars()) {
            EXPECT_TRUE(each->IsMovable());
        }
    }
    // The second swipe moves nothing and still counts as a step, so eight swipes make 8.
    EXPECT_EQ(Level().Data()->StepCount, 8);
    EXPECT_EQ(CellOf(3), Vec2(0, 0));
}

TEST_F(Cars, LeaveByTheGateFacingForwardsWhicheverWayTheyStart)
{
    for (const auto& [car, direction] : {std::pair{0, North}, {0, South}, {2, East}, {2, West}}) {
        Open(R"(
+---------+
|AA.....CC|
|aa.....cc|
|aa.....cc|
|..bbbbB..|
|..bbbbB..|
+---------+)");
        SCOPED_TRACE(NameOf(direction));
        Car(car)->StartMove(direction);
        RunUntil([&] { return Car(car)->State() == CarState::PASSED_EXIT; });

        EXPECT_EQ(Car(car)->GetNode().Position().x, Level().GetMetrics().GetWestBorderPos());
        EXPECT_NEAR(Car(car)->GetNode().Forward().z, 1, 1e-4);
        EXPECT_EQ(Level().NumOfCarsInPark(), 2);
        // Once past the exit the car is off the list, but it still exists until Car(car) turns
        // empty at the end of the loop.
        EXPECT_THAT(Level().Cars(), SizeIs(2));
        RunFor(1.5);
        EXPECT_TRUE(Level().ExitGate()->IsOpen());
        RunFor(0.5);
        EXPECT_FALSE(Level().ExitGate()->IsOpen());
        RunUntil([&] { return !Car(car); });
    }
}

TEST_F(Cars, WaitForAGapAndJoinTheRoadInTheOrderTheyWereSwiped)
{
    Open(R"(
+--------+
|AABBCCDD|
|aabbccdd|
|aabbccdd|
|aa..cc..|
+--------+)");
    for (const int car : {0, 3, 1, 2}) {
        Car(car)->StartMove(North);
        RunFrames(4);
    }
    EXPECT_EQ(Car(3)->State(), CarState::Waiting);
    EXPECT_FALSE(Car(3)->IsOnRoad());

    std::vector<int> order;
    RunUntil([&] {
        for (int car = 0; car < 4; ++car) {
            if (Car(car) && Car(car)->IsOnRoad() && std::ranges::count(order, car) == 0) {
                order.push_back(car);
            }
        }
        const auto boxOf = [](const Ref<CarController>& car) {
            return car->GetNode().Require<BoxCollider>().WorldBox();
        };
        for (const auto& one : Level().Cars()) {
            for (const auto& other : Level().Cars()) {
                // Checked while the cars drive and not just at the end, since two of them might
                // overlap for a few frames only.
                EXPECT_FALSE(one != other && one->IsOnRoad() && other->IsOnRoad() && boxOf(one).Overlaps(boxOf(other)));
            }
        }
        return Level().Cars().empty();
    });
    EXPECT_THAT(order, ElementsAre(0, 3, 1, 2));
}

TEST_F(Cars, DriversWhoAreHitProtestWithPooledEffects)
{
    Open(R"(
+----+
|AABB|
|aabb|
|aabb|
|CCDD|
|ccdd|
|ccdd|
+----+)");
    for (int round = 0; round < 2; ++round) {
        Car(2)->StartMove(North);
        Car(3)->StartMove(North);
        RunFor(1.5);
        // Still 2 after the second round: the new hits reuse the effects of the first ones instead
        // of adding two more.
        EXPECT_EQ(Level().GameCanvas().Require("Emoji").ChildCount(), 2);
        EXPECT_EQ(Level().GetNode().GetAllInChildren<ShakeHand>().size(), 2u);
    }
    EXPECT_TRUE(NearlyEqual(Car(0)->GetPositionOfDriver(), {-1.6f, 2.2f, 2}));

    const ShakeHand& hand = *Level().GetNode().GetInChildren<ShakeHand>();
    Car(2)->StartMove(North);
    RunUntil([&] { return hand.IsPlaying(); });
    Car(0)->StartMove(North);
    RunFrame();
    EXPECT_FALSE(hand.IsPlaying()) << "its car has left without it";
}

TEST(CarExtensions, TellTheSideThatWasHit)
{
    // A push north comes from behind for a car that faces north, and meets the nose of one that
    // faces south. {0.6, 0, 0.8} points more north than east, so it strikes an east-facing car on
    // its south side, which is its right.
    for (const auto& [push, facing, side] : {std::tuple{Vec3(0, 0, 1), North, EHitState::Bottom},
                                             {{0, 0, 1}, South, EHitState::Top},
                                             {{1, 0, 0}, North, EHitState::Left},
                                             {{0.6f, 0, 0.8f}, East, EHitState::Right},
                                             {{0, 0, 0}, West, EHitState::UnHit}}) {
        EXPECT_EQ(CarExtensions::SideHit(push, facing), side);
    }
}

}  // namespace
}  // namespace Velmora
