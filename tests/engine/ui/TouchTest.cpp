/*
 * Sends touches through the interface and checks which control receives them and what it does.
 * Most tests count the clicks of one button at a fixed spot, covered, blocked, masked or moved in
 * different ways. Others ask the interface directly which node lies under a point or whether a
 * finger is over it. The last two follow the state of toggles and a slider.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Masks.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

constexpr Rect Spot{100, 100, 200, 100};
// The middle of Spot, which spans x 100 to 300 and y 100 to 200.
constexpr Vec2 Inside{200, 150};

class TouchTest : public InterfaceTest {
protected:
    Button& CountingButton(Node* parent = nullptr)
    {
        Button& button = Place<Button>(Spot, parent);
        button.Clicked.Connect(&button, [this] { ++Clicks; });
        return button;
    }

    int Clicks = 0;
};

TEST_F(TouchTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt)
{
    Button& button = CountingButton();
    Place<Image>({0, 0, 50, 50}, &button.GetNode());

    // The press lands on the child image and the lift beside it, but both belong to the button, so
    // it clicks.
    Press({110, 110});
    MoveTo(Inside);
    EXPECT_EQ(Clicks, 0);
    Lift(Inside);
    EXPECT_EQ(Clicks, 1);

    // Three touches that must not count: lifted outside, pressed outside, and cancelled.
    Press(Inside);
    Lift({500, 500});
    Press({500, 500});
    Lift(Inside);
    Press(Inside);
    Send(Platform::TouchEvent{0, Platform::TouchAction::Cancel, Inside});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TouchTest, ATimedBlockIsApartFromTheInteractableFlag)
{
    Button& button = CountingButton();
    button.BlockFor(1);
    // A shorter block must not cut the longer one short.
    button.BlockFor(0.1f);
    button.GetNode().SetActive(false);
    // Time counts for the block even while the node is inactive: this half second and the later
    // one make up the full 1.
    RunFor(0.5);
    button.GetNode().SetActive(true);
    Tap(button);
    EXPECT_EQ(Clicks, 0);
    EXPECT_FALSE(Interface::Get().TapReaches(button.GetNode()));
    RunFor(0.5);
    Tap(button);
    EXPECT_EQ(Clicks, 1);

    button.BlockFor(0.1f);
    // When the timed block runs out, it must not turn the flag back on.
    button.SetInteractable(false);
    RunFor(0.5);
    Tap(button);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TouchTest, TheTopmostNodeTakesTheTouch)
{
    Node& button = CountingButton().GetNode();
    Node& cover = Place<Image>({0, 0, 750, 1334}).GetNode();
    const auto hit = [] { return Interface::Get().HitTest(Inside); };
    EXPECT_EQ(hit(), &cover);
    EXPECT_FALSE(Interface::Get().TapReaches(button));

    Canvas& raised = button.Add<Canvas>();
    raised.SetSortingOrder(5);
    // The sorting order alone changes nothing until the canvas overrides the sorting.
    EXPECT_EQ(hit(), &cover);
    raised.SetOverrideSorting(true);
    EXPECT_EQ(hit(), &button);

    // A flat z leaves the button's face as it was, while a scale of 0 on all axes leaves nothing
    // to hit.
    button.SetLocalScale({1, 1, 0});
    EXPECT_EQ(hit(), &button);
    button.SetLocalScale(0);
    EXPECT_EQ(hit(), &cover);
    cover.Add<CanvasGroup>().SetBlocksTouches(false);
    // The cover lets touches through and the button still has no size, so nothing is hit.
    EXPECT_EQ(hit(), nullptr);
}

TEST_F(TouchTest, MasksAndGroupsKeepTouchesFromTheirTree)
{
    Node& mask = Place<RectMask>({0, 0, 220, 220}).GetNode();
    CountingButton(&mask);
    // x 250 is on the button but beyond the mask's edge at 220, while Inside, at 200, is within
    // both.
    Tap({250, 150});
    EXPECT_EQ(Clicks, 0);
    Tap(Inside);
    EXPECT_EQ(Clicks, 1);

    mask.Add<CanvasGroup>().SetInteractable(false);
    Tap(Inside);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TouchTest, ATapThatDestroysItsButtonStillCountsAsOverTheInterface)
{
    Button& button = CountingButton();
    button.Clicked.Connect(&button, [&] { button.GetNode().DestroyNow(); });
    Tap(Inside);
    // The finger came down on the button, and that still holds after its node is gone. The second
    // tap finds nothing there.
    EXPECT_TRUE(Interface::Get().IsFingerOver(0));
    Tap(Inside);
    EXPECT_FALSE(Interface::Get().IsFingerOver(0));
}

TEST_F(TouchTest, TouchesFollowTheCanvasOntoOtherScreensAndIntoTheWorld)
{
    Node& button = CountingButton().GetNode();
    Canvas& canvas = *Root().Get<Canvas>();
    Screen::Get().SetSize({1500, 4000});
    RunFrame();
    // The canvas keeps its width of 750, so the scale is 1500 / 750 = 2 and the height 4000 / 2 =
    // 2000. Spot doubles in the same way.
    EXPECT_EQ(Root().GetRect().Size(), Vec2(750, 2000));
    EXPECT_EQ(Interface::ScreenRect(button), (Rect{200, 200, 400, 200}));

    Node::Create("Camera").Add<Camera>().GetNode().SetPosition({0, 0, -30});
    canvas.SetSpace(CanvasSpace::World);
    Root().SetPosition({0, 5, 0});
    // At 0.01 the 750 wide canvas is 7.5 units wide, seen at an angle by a camera 30 units before
    // the origin.
    Root().SetLocalScale(0.01f);
    Root().SetEuler({20, 30, 0});
    const Rect shown = Interface::ScreenRect(button);
    Tap(shown.Center());
    // A tenth of the width past the right edge, so this tap must miss.
    Tap(shown.At({1.1f, 0.5f}));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TouchTest, AGroupOfTogglesKeepsOneOn)
{
    Toggle& lone = Place<Toggle>({0, 600, 100, 100});
    Tap(lone);
    Tap(lone);
    EXPECT_FALSE(lone.IsOn());

    Node& group = Place<ToggleGroup>({0, 0, 400, 100}).GetNode();
    Toggle& first = Place<Toggle>({0, 0, 100, 100}, &group);
    Toggle& second = Place<Toggle>({200, 0, 100, 100}, &group);
    std::vector<bool> changes;
    first.Changed.Connect(&first, [&](bool isOn) { changes.push_back(isOn); });
    Tap(first);
    Tap(first);
    Tap(second);
    // The second tap on the first toggle reports nothing, as the group does not let its one toggle
    // go off. The false comes from the tap on the other.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    EXPECT_TRUE(second.IsOn());
}

TEST_F(TouchTest, ASliderFollowsTheFingerToItsEnds)
{
    Slider& slider = Place<Slider>(Spot);
    Press({150, 150});
    // (150 - 100) / 200 = 0.25. Later the finger leaves the slider, which still follows it and
    // stops at 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    MoveTo({700, 900});
    EXPECT_EQ(slider.Value(), 1);
}

}  // namespace
}  // namespace Velmora
