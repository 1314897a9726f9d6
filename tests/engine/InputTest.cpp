/*
 * Pushes platform events into the input queue, runs frames, and checks what the engine then
 * reports as touches, focus changes, screen signals and gestures. Nothing pushed is looked at
 * before a frame has run, so the order of pushes and the number of frames between them decide each
 * result.
 */
#include "engine/input/Input.h"
#include "engine/input/Gestures.h"
#include "engine/input/Lifecycle.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using enum Platform::TouchAction;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    static void Push(int finger, Platform::TouchAction action, Vec2 at)
    {
        Input::Get().Push(Platform::TouchEvent{finger, action, at});
    }
};

TEST_F(InputTest, ShowsEveryPhaseOfTouchesThatWereQuickerThanAFrame)
{
    Push(0, Down, {1, 0});
    Push(0, Move, {2, 0});
    Push(0, Up, {3, 0});
    Push(0, Down, {4, 0});
    // Finger 5 never went down, so its lift must not show up as a touch.
    Push(5, Up, {9, 9});

    using enum TouchPhase;
    // One finger shows one phase per frame, so the queue is spread over several frames. The move
    // to 2 is absorbed by the lift, which reports 3, and the second press waits for a frame of its
    // own.
    for (const auto& [phase, x] : {std::pair{Began, 1}, {Ended, 3}, {Began, 4}, {Stationary, 4}}) {
        RunFrame();
        ASSERT_EQ(Input::Touches().size(), 1);
        EXPECT_EQ(Input::Touches()[0].Phase, phase);
        EXPECT_EQ(Input::Touches()[0].Position.x, x);
    }
}

TEST_F(InputTest, ReportsBackForOneFrameAndOnlyRealChangesOfFocus)
{
    std::vector<bool> changes;
    const Connection listening = Lifecycle::Get().FocusChanged.Connect([&](bool on) { changes.push_back(on); });
    // Focus is held at the start, so the first true and the repeated false are no change, which
    // leaves one loss and one gain.
    for (const bool hasFocus : {true, false, false, true}) {
        Input::Get().Push(Platform::FocusEvent{hasFocus});
    }
    Input::Get().Push(Platform::KeyEvent{Platform::Key::Back});
    RunFrame();
    EXPECT_TRUE(Input::BackPressed());
    RunFrame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(InputTest, ANewScreenIsFittedBeforeItIsMeasuredAndEndsTheTouchesOfTheOldOne)
{
    std::vector<std::string> heard;
    const Connection fitting = Screen::Get().Resized.Connect([&] { heard.push_back("fit"); });
    const Connection measuring = Screen::Get().Refitted.Connect([&] { heard.push_back("measure"); });
    Push(0, Down, {10, 10});
    RunFrame();

    Input::Get().Push(Platform::ResizeEvent{{1000, 1334}});
    // This press comes after the resize in the queue and so belongs to the new screen: it begins
    // normally in the very frame that cancels finger 0.
    Push(1, Down, {20, 20});
    RunFrame();
    EXPECT_EQ(Screen::Size(), Vec2(1000, 1334));
    EXPECT_THAT(heard, ElementsAre("fit", "measure"));
    ASSERT_EQ(Input::Touches().size(), 2);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Began);

    Input::Get().Push(Platform::ResizeEvent{{1000, 1334}});
    RunFrame();
    EXPECT_EQ(heard.size(), 2) << "the screen is as it was";
}

TEST_F(InputTest, ReadsDragAndPinchFromFingersAndTheWheel)
{
    Gestures::Get().SetInterfaceTest([](Vec2 point) { return point.y > 500; });
    Push(0, Down, {100, 0});
    Push(1, Down, {200, 0});
    RunFrame();
    EXPECT_EQ(Gestures::PinchRatio(Gestures::Fingers()), 1);

    Push(1, Move, {300, 0});
    RunFrame();
    // The ratio is the last distance over the present one, 100 / 200, so spreading the fingers
    // gives less than 1. The center moves from 150 to 200.
    EXPECT_FLOAT_EQ(Gestures::PinchRatio(Gestures::Fingers()), 0.5f);
    EXPECT_EQ(Gestures::Center(Gestures::Fingers()) - Gestures::LastCenter(Gestures::Fingers()), Vec2(50, 0));

    Input::Get().Push(Platform::WheelEvent{1, {0, 0}});
    RunFrame();
    EXPECT_LT(Gestures::PinchRatio({}), 1);
    // With no fingers passed in, the wheel alone sets the ratio. At y = 600 the pointer is over
    // what the test above calls interface, so the wheel is ignored.
    Input::Get().Push(Platform::WheelEvent{1, {0, 600}});
    RunFrame();
    EXPECT_EQ(Gestures::PinchRatio({}), 1);
}

TEST_F(InputTest, AFingerRemembersWhereItBeganAndACancelledOneIsNoLift)
{
    Gestures::Get().SetInterfaceTest([](Vec2 point) { return point.y > 500; });
    std::vector<Finger> lifted;
    const Connection listening = Gestures::Get().FingerUp.Connect([&](const Finger& each) { lifted.push_back(each); });
    Push(0, Down, {0, 600});
    Push(1, Down, {0, 0});
    // Finger 0 lifts at y = 100, outside the interface, yet still has to report that it started
    // over it at 600.
    Push(0, Up, {0, 100});
    Push(1, Cancel, {0, 0});
    // Press and lift take a frame each, and the third frame lets the ended fingers drop out of the
    // list.
    RunFrames(3);

    ASSERT_EQ(lifted.size(), 1);
    EXPECT_TRUE(lifted[0].StartedOverInterface);
    EXPECT_EQ(lifted[0].Position, Vec2(0, 100));
    EXPECT_TRUE(Gestures::Fingers().empty());
}

}  // namespace
}  // namespace Velmora
