/*
 * Opens panels, toasts and controls in a running game and checks how they behave over time:
 * closing, input blocks, layout, countdowns and animation events. The fixture starts the managers,
 * Opened() brings up a panel and lets it settle, and the tests then move the clock with RunFor()
 * and look again. A Ref turns false once its object is destroyed, which is how the tests see that
 * a panel is gone.
 */
#include "core/ui/panels/Panel.h"
#include "core/settings/QuitPanel.h"
#include "core/ui/AnimationEventBridge.h"
#include "core/ui/UiUtils.h"
#include "core/ui/controls/Countdown.h"
#include "core/ui/panels/ErrorPanel.h"
#include "core/ui/panels/Toast.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Authored.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

class PanelTest : public GameTest {
protected:
    PanelTest() { StartManagers(); }

    // Runs 0.3 seconds before it takes the handle's result, so a test starts with a panel that has
    // loaded and had time to appear. Waits in the tests come on top of that time.
    Ref<Node> Opened(std::string_view address)
    {
        const InstanceHandle handle = Panel::Open(address);
        RunFor(0.3);
        return handle.Result();
    }
};

TEST_F(PanelTest, CountsAsShowingUntilItHasFadedOutAndAnswersNoTapMeanwhile)
{
    const Ref<Node> error = Opened(ErrorPanel::PATH);
    const Ref<Node> quit = Opened(QuitPanel::PATH);
    EXPECT_EQ(Panel::ShowingCount(), 2);

    Tap(quit->Require<Button>("SafeArea/Bg/ContinueBtn"));
    // The tapped panel is still fading out, so it counts as showing, but its other button must
    // already be dead, or a second tap could act on a closing panel.
    EXPECT_EQ(Panel::ShowingCount(), 2);
    EXPECT_FALSE(quit->Require<Button>("SafeArea/Bg/QuitBtn").AcceptsInput());
    RunFor(0.25);
    EXPECT_FALSE(quit);

    Tap(error->Require<Button>("SafeArea/Bg/CloseBtn"));
    RunFor(0.25);
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(PanelTest, ClosesOnceWhateverItsExitAnimations)
{
    using enum ExitAnimType;
    // Without exit animations the panel is gone by the next frame; with one or two it outlives
    // that frame. Two animations both come to an end, yet the panel may report its destruction
    // only once.
    for (const auto& [exits, lingers] :
         {std::pair<std::vector<ExitAnimType>, bool>{{}, false}, {{ShrinkOut}, true}, {{FadeOut, ShrinkOut}, true}}) {
        const Ref<Node> root = Opened(QuitPanel::PATH);
        int destroyed = 0;
        root->Get<Panel>()->DefaultExitAnimTypes = exits;
        root->Get<Panel>()->OnDestoryed = [&destroyed] { ++destroyed; };

        Panel::DestroyPanel(root.Get());
        RunFrame();
        EXPECT_EQ(bool(root), lingers);
        RunFor(0.25);
        EXPECT_EQ(destroyed, 1);
    }
}

TEST_F(PanelTest, KeepsTheBottomBandFree)
{
    // The top offset is -60 in every case, from the inset set below. At the bottom, the 1080 by
    // 1920 screen keeps a larger band than the taller 1080 by 2400 one, 158 against 128, and the
    // case with a bottom inset of 40 expects 168, which is 128 + 40.
    for (const auto& [size, inset, band] : {std::tuple{glm::ivec2{1080, 2400}, 0.0f, 128.0f},
                                            {{1080, 1920}, 0.0f, 158.0f},
                                            {{1440, 2880}, 40.0f, 168.0f}}) {
        Screen::Get().SetSize(size);
        Screen::Get().SetInsets(60, inset);
        const RectTransform& area = Opened(QuitPanel::PATH)->Require("SafeArea").GetRect();
        EXPECT_EQ(area.OffsetMin(), Vec2(0, band));
        EXPECT_EQ(area.OffsetMax(), Vec2(0, -60));
    }
}

TEST_F(PanelTest, ARefreshedToastStaysLonger)
{
    const Ref<Toast> toast = Opened(Toast::PATH)->Get<Toast>();
    const float keepTime = toast->KeepTime;
    // Opened() has already used 0.3 seconds, so this stops about 0.2 seconds short of the toast's
    // KeepTime.
    RunFor(keepTime - 0.5);
    toast->RefreshStartTime();
    // Without the refresh the toast would have left during this wait. Counted from the refresh,
    // its time is only just up, and 0.3 seconds more see it gone.
    RunFor(keepTime);
    EXPECT_TRUE(toast);
    RunFor(0.3);
    EXPECT_FALSE(toast);
}

TEST_F(PanelTest, TheEndOfABlockDoesNotWakeAButtonThatWasSwitchedOff)
{
    Button& button = Opened(QuitPanel::PATH)->Require<Button>("SafeArea/Bg/QuitBtn");
    ButtonExtensions::DisableTouchForSeconds(button, 0.1f);
    EXPECT_FALSE(button.AcceptsInput());
    // The block of 0.1 seconds runs out while the node is inactive, and the button must still work
    // once the node is back.
    button.GetNode().SetActive(false);
    RunFor(0.2);
    button.GetNode().SetActive(true);
    EXPECT_TRUE(button.AcceptsInput());

    ButtonExtensions::DisableTouchForSeconds(button, 0.1f);
    // The hide comes during the block. At 0.15 seconds the block is over, but its end must not
    // undo the hide.
    ButtonExtensions::DoHide(button);
    RunFor(0.15);
    EXPECT_FALSE(button.AcceptsInput());
}

TEST_F(PanelTest, ACountdownFillsItsBarAndStopsAtTheEnd)
{
    Image& bar = Place<Image>({0, 0, 100, 10});
    auto& countdown = bar.GetNode().Add<ProgressCountdown>();
    countdown.FullTime = 10;
    // With 4 of 10 seconds left, 6 have passed, so the bar starts at 0.6. The 5 seconds run below
    // go past the end, where the bar has to stay at 1.
    countdown.Init(4, true);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.6f);
    RunFor(5);
    EXPECT_EQ(bar.FillAmount(), 1);
}

TEST_F(PanelTest, BridgesThatShareAClipEachHearItStartAndEndOnce)
{
    const auto clip = Authored().Add<Clip>("Punch.clip", R"({
        "Length": 1, "Events": [{"Time": 0.5, "Call": "InnerOnAnimationEvent", "Text": "hit"}]})");
    Ref<ClipPlayer> player;
    Ref<AnimationEventBridge> bridge;
    // Both nodes get the same clip, but `player` and `bridge` end up on the second one. If each
    // bridge put its own start and end events into the shared clip, the one that is heard would
    // report them twice.
    for (int i = 0; i < 2; ++i) {
        Node& node = Node::Create("boxer");
        player = node.Add<ClipPlayer>();
        player->SetClip("L1", clip);
        bridge = node.Add<AnimationEventBridge>();
    }
    std::vector<std::string> heard;
    for (auto* signal : {&bridge->OnAnimationStart, &bridge->OnAnimationEvent, &bridge->OnAnimationEnded}) {
        signal->Connect(bridge.Get(), [&heard](const std::string& name, const ClipEvent& event) {
            heard.push_back(fmt::format("{} {} {:.3f}", name, event.Text, event.Time));
        });
    }

    player->Play("L1");
    RunFor(1.1);
    // The start and the end carry the clip's name as their text, and the end comes at 0.992, just
    // inside the clip's length of 1.
    EXPECT_THAT(heard, testing::ElementsAre("L1 L1 0.000", "L1 hit 0.500", "L1 L1 0.992"));
}

}  // namespace
}  // namespace Velmora
