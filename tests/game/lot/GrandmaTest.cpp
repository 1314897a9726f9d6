/*
 * Plays small drawn lots with a walking guard and checks her position, heading and animation as
 * game time is run forward. The drawings give her path as cells, and the tests compare her node
 * with the centre of a cell after a chosen time, so they depend on her walking speed.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "game/lot/GuardController.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

class Grandma : public LevelTest {
protected:
    static Node& Her() { return Level().Guards().at(0)->GetNode(); }
    static ClipPlayer& Clips() { return Her().Require<ClipPlayer>(); }
    static bool IsAt(IVec2 cell) { return NearlyEqual(Her().Position(), Level().GetMetrics().GetObstaclesPos(cell)); }
};

TEST_F(Grandma, WalksHerPathThereAndBackFacingTheWaySheGoes)
{
    Open(R"(
+-----+
|...AA|
|...aa|
|...aa|
+-----+
grandma 0,0 2,0 2,1)");
    // She takes 0.7 seconds for a cell, and the looks fall at 0.65, 1.35, 2.05 and so on, just
    // before the next step. At a corner she is therefore still expected to face the way she came.
    RunFor(0.65);
    for (const auto& [cell, facing] : {std::pair{IVec2{1, 0}, Axis::Right},
                                       {{2, 0}, Axis::Right},
                                       {{2, 1}, Axis::Forward},
                                       {{2, 0}, -Axis::Forward},
                                       {{1, 0}, -Axis::Right},
                                       {{0, 0}, -Axis::Right},
                                       {{1, 0}, Axis::Right}}) {
        EXPECT_TRUE(IsAt(cell)) << cell.ToString();
        EXPECT_NEAR(glm::dot(Her().Forward(), facing), 1, 1e-4) << cell.ToString();
        RunFor(0.7);
    }
}

TEST_F(Grandma, StaysOutOfTheNextLaneWhileSheTurns)
{
    Open(R"(
+-----+
|...AA|
|...aa|
|...aa|
+-----+
grandma 2,0 2,1)");
    const float lane = Car(0)->GetNode().Require<BoxCollider>().WorldBounds().Min.x;
    // A hundred looks of 0.02 seconds cover 2 seconds, long enough at 0.7 a cell to include turns
    // at both ends of her path.
    for (int look = 0; look < 100; ++look) {
        RunFor(0.02);
        ASSERT_LT(Her().Require<BoxCollider>().WorldBounds().Max.x, lane);
    }
}

TEST_F(Grandma, WaitsForACarInHerWayAndKeepsHerStrideInANewSkin)
{
    Open(R"(
+------+
|..AABB|
|..aabb|
|..aabb|
+------+
grandma 0,1 3,1)");
    RunFor(3);
    EXPECT_TRUE(IsAt({1, 1}));
    EXPECT_FALSE(Clips().IsPlaying());

    Car(0)->StartMove(Orientation::North);
    RunFor(0.9);
    const float stride = Clips().Time();
    const int parts = Her().Child(0).ChildCount();
    // Skin 1 is set twice to cover a change to the skin already worn. The equal child count shows
    // that the old model is replaced rather than joined by the new one.
    for (const int skin : {1, 1, 0}) {
        Managers::Skin().ChangeSkin(SkinType::Guard, skin);
        EXPECT_TRUE(Clips().IsPlaying("Walk"));
        EXPECT_NEAR(Clips().Time(), stride, 1e-4);
        EXPECT_EQ(Her().Child(0).ChildCount(), parts);
    }
    RunUntil([] { return IsAt({3, 1}); });
}

TEST_F(Grandma, StandsStillOnAPathOfNoLengthAndIsLeftOutWithoutOne)
{
    Puzzle puzzle{.Width = 4, .Height = 3, .Cars = {{}}};
    // The first path has a single point and yields no guard, so the guard at index 0 is the one
    // whose two points coincide.
    puzzle.Grandmas = {{{{3, 0}}}, {{{2, 1}, {2, 1}}}};
    Load(puzzle);
    RunFor(3);
    EXPECT_EQ(Level().Guards().size(), 1u);
    EXPECT_TRUE(IsAt({2, 1}));
}

}  // namespace
}  // namespace Velmora
