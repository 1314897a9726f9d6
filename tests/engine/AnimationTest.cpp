/*
 * Steps tweens and clips through frames of chosen length and checks the positions, fields and
 * callbacks that come out, so each expected value can be worked out from the seconds passed to
 * RunFrame. The tween tests share one node and a counter that their callbacks raise. The clip
 * tests play an authored clip through a ClipPlayer, which reaches Listener by the names its
 * Describe registers.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "support/Authored.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Tween SlideTo(float x, float duration) { return Tweens::MoveLocalX(node, x, duration).Eased(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }

    Node& node = Node::Create("node");
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TweenTest, CarriesLeftOverTimeIntoAStepThatReadsItsOwnStart)
{
    const TweenHandle handle = Sequence(&node)
                                   .Append(SlideTo(10, 0.05f))
                                   .Call(count)
                                   .Append(SlideTo(20, 0.1f))
                                   .Join(Tweens::Scale(node, 3, 0.1f))
                                   .OnComplete(count)
                                   .Play();
    // The first slide uses 0.05 of the 0.1 s and the other 0.05 s flows into the joined pair, half
    // of their length. The second slide starts from the 10 it finds there, not from the 0 at build
    // time: 10 + 10 * 0.5 = 15. Scale goes from 1 to 3, so 1 + 2 * 0.75 = 2.5.
    RunFrame(0.1);
    EXPECT_NEAR(X(), 15, 1e-3f);
    EXPECT_NEAR(node.LocalScale().x, 2.5f, 1e-3f) << "out-quad is three quarters along at half time";
    EXPECT_EQ(calls, 1);

    RunFrame(0.05);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(TweenTest, LoopsWithoutSkippingCallsInALongFrame)
{
    Sequence(&node).Append(SlideTo(1, 0.01f).Loops(2, Loop::BackAndForth)).Call(count).Loops(Tween::Forever).Play();
    // One pass is 0.01 s out and 0.01 s back, so 0.0975 s holds four whole passes, hence four
    // calls, and 0.0175 s of a fifth. That is 0.0075 s into the way back, at 1 - 0.75 = 0.25.
    RunFrame(0.0975);
    EXPECT_EQ(calls, 4);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
}

TEST_F(TweenTest, CallsNothingOnceKilledOrWithoutItsTarget)
{
    TweenHandle self;
    // The callback reads self when it runs, not when it is made, so self has to be declared before
    // the sequence is built. Killing the tween from inside its own step must also stop the call
    // that follows in the same frame.
    self = Sequence(&node).Call([&self] { self.Kill(); }).Call(count).Play();
    Node& doomed = Node::Create("doomed");
    const TweenHandle orphan = Tweens::Scale(doomed, 2, 0.1f).OnComplete(count).Play();
    doomed.Destroy();
    RunFrame();
    SlideTo(5, 0.1f).OnComplete(count).Play();
    Tweens::Kill(node);

    RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(orphan.IsAlive());
}

TEST(Ease, JoinsItsEndsWithoutAJump)
{
    for (const auto& [ease, name] : EnumEntries<Ease>) {
        // Step is left out because a jump is its purpose. For the others, neighbours 0.001 apart
        // may differ by at most 0.02.
        for (float t = 0; t < 1 && ease != Ease::Step; t += 0.001f) {
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.02f) << name << " at " << t;
        }
    }
}

class Listener final : public Component {
public:
    static void Describe(TypeBuilder<Listener>& type)
    {
        // These strings are what the clip refers to: the track "Listener.Tint.a" and the events
        // that call "Hear". Renaming one here breaks the binding.
        type.Field("Tint", &Listener::Tint).Event("Hear", &Listener::Hear);
    }

    void Hear(const ClipEvent& event)
    {
        Heard.push_back(event.Text);
        if (event.Text == StopAt) {
            GetNode().Get<ClipPlayer>()->Stop();
        }
    }

    Color Tint;
    std::vector<std::string> Heard;
    std::string StopAt;
};

VELMORA_COMPONENT(Listener);

class ClipTest : public EngineTest {
protected:
    ClipTest()
    {
        // The events are listed out of time order on purpose, since the tests expect them by time.
        player.SetClip("wave", Authored().Add<Clip>("Wave.clip", R"({
            "Tracks": [{"Path": "arm", "Property": "offset.y", "Ease": "Linear", "Keys": [[0, 0], [0.08, 8]]},
                       {"Path": "arm", "Property": "active", "Keys": [[0, false], [0.06, true]]},
                       {"Property": "Listener.Tint.a", "Ease": "Linear", "Keys": [[0, 0], [0.08, 1]]}],
            "Events": [{"Time": 0.08, "Call": "Hear", "Text": "end"}, {"Time": 0, "Call": "Hear", "Text": "start"},
                       {"Time": 0.03, "Call": "Hear", "Text": "middle"}]})"));
        arm.SetLocalPosition({1, 2, 3});
    }

    Node& root = Node::Create("root");
    Node& arm = Node::Create("arm", &root);
    Listener& listener = root.Add<Listener>();
    ClipPlayer& player = root.Add<ClipPlayer>();
};

TEST_F(ClipTest, MovesNodesAndFieldsAtThePlayersSpeed)
{
    player.SetSpeed(0.5f);
    player.Play("wave");
    // At half speed 0.08 s is 0.04 s of clip: the offset of 4 is added to the arm's own y of 2,
    // and the switch to active at 0.06 is still ahead.
    RunFrame(0.08);
    EXPECT_TRUE(NearlyEqual(arm.LocalPosition(), {1, 6, 3}));
    EXPECT_NEAR(listener.Tint.A, 0.5f, 1e-4f);
    EXPECT_EQ(listener.Tint.R, 1);
    EXPECT_FALSE(arm.IsActive());

    // A time past the last key holds that key's value, so y is 2 + 8 = 10.
    player.Sample(1);
    EXPECT_EQ(arm.LocalPosition().y, 10);
    EXPECT_TRUE(arm.IsActive());
}

TEST_F(ClipTest, AnOffsetOnTheInterfaceKeepsToItsAnchorsWhenTheParentChangesSize)
{
    root.GetRect().SetSize({100, 100});
    arm.GetRect().SetAnchors(Vec2(1), Vec2(1));
    arm.GetRect().SetAnchoredPosition({-10, -10});
    player.Play("wave");
    RunFrame(0.04);
    // The resize between two frames moves the arm's anchor. The offset must build on the anchored
    // position, giving -10 + 8 = -2 in y and leaving x at -10.
    root.GetRect().SetSize({300, 100});
    RunFrame(0.04);
    EXPECT_EQ(arm.GetRect().AnchoredPosition(), Vec2(-10, -2));
}

TEST_F(ClipTest, FiresEveryEventInOrderUnlessInterrupted)
{
    player.Play("wave");
    RunFrame(0.1);
    EXPECT_THAT(std::exchange(listener.Heard, {}), ElementsAre("start", "middle", "end"));
    EXPECT_FALSE(player.IsPlaying());

    listener.StopAt = "middle";
    player.Play("wave");
    RunFrame(0.1);
    // A second frame proves that the stop lasts and that "end" is not merely delayed.
    RunFrame(0.1);
    EXPECT_THAT(listener.Heard, ElementsAre("start", "middle"));
}

}  // namespace
}  // namespace Velmora
