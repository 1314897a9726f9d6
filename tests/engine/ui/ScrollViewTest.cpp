/*
 * Drives a scroll view with drags, taps and the wheel, and reads the result from the position of
 * its content. The offset is 0 at the top and grows as the finger's y grows, up to 3000 - 400 =
 * 2600 at the end. The button that serves as content also counts clicks, which shows whether a
 * touch was taken as a drag or as a tap.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Masks.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

/// A view 400 high on one button 3000 high, scrolled to the top.
class ScrollViewTest : public InterfaceTest {
protected:
    // View is set by its member initializer before this body runs, so it can be used here.
    ScrollViewTest()
    {
        View.GetNode().Add<RectMask>();
        Button& button = Place<Button>({}, &View.GetNode());
        button.GetRect().SetPlacement({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000}});
        button.Clicked.Connect(&button, [this] { ++Clicks; });
        View.SetContent(button.GetNode());
    }

    float Offset() const { return View.Content().GetRect().AnchoredPosition().y; }

    /// Presses, and moves that far in each of ten frames.
    Vec2 Drag(float step)
    {
        Vec2 point(200, 300);
        Press(point);
        for (int i = 0; i < 10; ++i) {
            MoveTo(point += Vec2(0, step));
        }
        return point;
    }

    ScrollView& View = Place<ScrollView>({0, 100, 400, 400});
    int Clicks = 0;
};

TEST_F(ScrollViewTest, ADragCancelsThePressAndCoastsOnUntilATouchStopsIt)
{
    Lift(Drag(18));
    const float released = Offset();
    RunFor(0.2);
    EXPECT_GT(Offset(), released + 100);

    // This touch stops the coasting and must not click the button under it.
    Tap(View);
    const float caught = Offset();
    RunFor(1);
    EXPECT_EQ(Offset(), caught);
    EXPECT_EQ(Clicks, 0);

    // Ten steps of 1 move the finger 10 in all, too little to become a drag.
    Lift(Drag(1));
    EXPECT_EQ(Clicks, 1) << "a shaky tap is still a tap";
}

TEST_F(ScrollViewTest, AFingerThatRestsBeforeLiftingLeavesItThere)
{
    const Vec2 end = Drag(20);
    // The rest lets the finger's speed die away, so that nothing is left to coast on.
    RunFor(0.3);
    Lift(end);
    RunFor(1);
    // The finger travels 10 x 20 = 200 and the content 180: the other 20 pass before it follows.
    EXPECT_NEAR(Offset(), 180, 1);
}

TEST_F(ScrollViewTest, ResistsPastItsEndAndSpringsBack)
{
    const Vec2 end = Drag(-20);
    // The finger pulls 200 past the top, but the content gives way by less than 120.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
    Lift(end);
    RunFor(1.5);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsAsFarAsTheEnd)
{
    int moves = 0;
    View.Scrolled.Connect(&View, [&] { ++moves; });
    // Frames in which nothing moves must not report a scroll.
    RunFrames(3);
    EXPECT_EQ(moves, 0);

    Send(Platform::WheelEvent{-100, {200, 300}});
    RunFor(1);
    EXPECT_EQ(Offset(), 2600);
    EXPECT_EQ(View.NormalizedPosition(), 0);
    EXPECT_GT(moves, 0);
    View.ScrollToTop();
    // The jump holds at once, with no frame run in between.
    EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace Velmora
