/*
 * Checks the direction that the tutorial map finds for a car, then follows the pointing hand
 * through the first levels of the running game. The fixture finds the hand in the level's canvas
 * and waits for a fixed moment of its showing before it measures or copies it. Cars leave either
 * by a direct move or by a finger pressed where the hand's fingertip is.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/tutorial/TutorialMap.h"
#include "remote/BuiltInLevels.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using enum Orientation;

// The last two cases differ by the wall alone. With the obstacle at (4, 5) the answer is South,
// and a wall added at (3, 4) turns it into Unknown.
TEST(TutorialMap, IsCoarse)
{
    const CarData car{CarType::Car2_3, North, {2, 0}};
    for (const auto& [obstacle, southWall, way] :
         {std::tuple{IVec2{2, 3}, WallSegment{}, North},  // Right in front, unseen.
          {{4, 5}, {}, South},                            // Beside its lanes.
          {{4, 5}, {3, 4}, Unknown}}) {
        const Puzzle puzzle{
            .Width = 6, .Height = 8, .Cars = {car}, .Wall = {.South = {southWall}}, .Obstacles = {obstacle}};
        EXPECT_EQ(TutorialMap(puzzle).GetMoveOritention(car), way) << obstacle.ToString();
    }
}

class Tutorial : public LevelTest {
protected:
    static Image& Hand() { return Level().GameCanvas().Require<Image>("DoneHand"); }

    // Fractions of the hand's rectangle on screen, worked out at each call, so the point follows
    // the hand as it moves.
    static Vec2 Fingertip() { return Interface::ScreenRect(Hand().GetNode()).At({0.27f, 0.71f}); }

    void WaitForTheHandToPress()
    {
        // An open hand with zero alpha marks one repeatable moment, and the half second after it
        // is counted from there.
        RunUntil([] { return IsOpen("DoneHand") && Hand().GetColor().A == 0; });
        RunFor(0.5);
    }

    bool HandStartsAt(int car)
    {
        WaitForTheHandToPress();
        // The hand belongs beside and above the car in the world, so this point goes through the
        // camera before the two are compared on screen, to within one unit.
        const Vec3 beside = Car(car)->GetNode().Position() + Vec3(1, 2.2f, 0);
        return glm::distance(Interface::ScreenPoint(Hand().GetNode()),
                             Vec2(Camera::Main()->WorldToScreenPoint(beside))) < 1;
    }

    void DriveOut(int car)
    {
        Car(car)->StartMove(North);
        RunUntil([&] { return Car(car)->IsOnRoad(); });
    }
};

TEST_F(Tutorial, TheHandStaysWithItsCarUntilThatHasLeft)
{
    Open(R"(
+------+
|AABBCC|
|aabbcc|
|aabbcc|
+------+)",
         {.Index = 0, .GlobalIndex = 0});
    EXPECT_FALSE(Level().GameCanvas().Require("Hud").IsActive());
    EXPECT_TRUE(HandStartsAt(0));
    EXPECT_TRUE(IsOpen("Assistant"));

    // Car 1 leaves out of turn and the hand must stay at car 0. It moves on to car 2 only when car
    // 0 has gone.
    DriveOut(1);
    EXPECT_TRUE(HandStartsAt(0));
    DriveOut(0);
    EXPECT_TRUE(HandStartsAt(2));
    DriveOut(2);
    RunFor(0.5);
    EXPECT_EQ(Hand().GetColor().A, 0);
}

TEST_F(Tutorial, AFingerThatCopiesTheHandClearsTheThreeLevels)
{
    for (const int level : {0, 1, 2}) {
        Load(BuiltInLevels().Classics.at(level), {.Index = level, .GlobalIndex = level});
        for (int left = Level().NumOfCarsInPark(); left > 0; --left) {
            SCOPED_TRACE(fmt::format("level {} with {} cars left", level, left));
            // Every round waits for the hand anew, since it may have gone to another car after the
            // last one left.
            WaitForTheHandToPress();
            Press(Fingertip());
            RunFor(0.4);
            Lift(Fingertip());
            RunUntil([left] { return Level().NumOfCarsInPark() < left; });
        }
        // One step for each car, so no press of the hand was wasted.
        EXPECT_EQ(Level().Data()->StepCount, std::ssize(Level().Data()->Puzzle.Cars));
    }
}

}  // namespace
}  // namespace Velmora
