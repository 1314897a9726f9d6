/*
 * Checks the timed helpers by running game time forward and comparing the moments at which their
 * signals were raised. Record connects to a signal and notes Time::Now() at each raise; the tests
 * then run an executor, an animation or a path follower for some seconds and compare the lists. A
 * signal has to be recorded before time runs, as earlier raises leave no trace.
 */
#include "Script/Utils/Animation/AnimatorCtl.h"
#include "Script/Utils/Animation/DollyPathFollower.h"
#include "Script/Utils/Lifetime/Startup.h"
#include "Script/Utils/Play/ComponentPlayExecutor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "support/Authored.h"
#include "support/EngineTest.h"

namespace Velmora::Script::Utils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolkitPlay : public EngineTest {
protected:
    /// The game times at which the signal is raised from now on.
    template <class... Args>
    const std::vector<float>& Record(Signal<Args...>& signal)
    {
        std::vector<float>& times = _records.emplace_back();
        signal.Connect(&Stage, [&times](Args...) { times.push_back(Time::Now()); });
        return times;
    }

    /// Within a few frames.
    static auto At(float seconds) { return testing::FloatNear(seconds, 0.1f); }

    Authored Content;
    Node& Stage = Node::Create("Stage");

private:
    // Record hands out references into this container, and its lambdas keep them too. A deque
    // leaves its elements where they are when it grows at the end; a vector would move them and
    // leave both dangling.
    std::deque<std::vector<float>> _records;
};

TEST_F(ToolkitPlay, PlaysAfterItsDelayAndIntervalsAndAPauseShiftsWhatFollows)
{
    PlayExecutor& executor = Stage.Add<ComponentPlayExecutor>().Executor;
    executor.LoopCount = 3;
    executor.FirstPlayDelayTime = 4;
    executor.DurationPlayOnce = 2;
    executor.LoopInterval = 1;
    executor.PlaySpeed = 2;
    const auto& plays = Record(executor.Handler_DoPlay());
    const auto& ends = Record(executor.OnEvent_PlayAllComplete());
    EXPECT_EQ(executor.DurationProgress(), 6);

    RunFor(4);
    executor.DoPause();
    RunFor(3);
    executor.DoResume();
    RunFor(4);
    // At speed 2 the lengths halve: the delay ends at 2, and a play of 1 plus a gap of 0.5 puts
    // the next at 3.5. The pause from 4 to 7 comes with half a second of that play left, so the
    // third starts at 7 + 0.5 + 0.5 = 8 and ends at about 9.
    EXPECT_THAT(plays, ElementsAre(At(2), At(3.5f), At(8)));
    EXPECT_THAT(ends, ElementsAre(At(9.05f)));
    EXPECT_TRUE(executor.IsComplete());
}

TEST_F(ToolkitPlay, APlayWithoutADurationWaitsForItsOwnerAtAnySpeed)
{
    PlayExecutor& executor = Stage.Add<ComponentPlayExecutor>().Executor;
    executor.PlaySpeed = 2;
    const auto& resets = Record(executor.OnEvent_Reset);
    RunFor(1);
    EXPECT_TRUE(executor.IsPlayExecuting());
    EXPECT_TRUE(std::isnan(executor.ProcessProgressPercent()));
    executor.SetPlayCompleteOnce();
    EXPECT_TRUE(executor.IsComplete());
    executor.Reset();
    executor.Reset();
    EXPECT_EQ(resets.size(), 1u);
}

TEST_F(ToolkitPlay, AnExecutorMayLeaveTheGlobalUpdaterDuringItsOwnUpdate)
{
    InitStatics();
    std::array<PlayExecutor, 3> executors;
    for (PlayExecutor& executor : executors) {
        executor.IsGlobalUpdate = true;
        // Each executor takes itself out of the updater while the updater is running through its
        // executors. With three of them, a loop that lost its place would skip a neighbour, which
        // all_of below would show.
        executor.Handler_DoPlay().Connect(&Stage, [&executor] { executor.SetIsGlobalUpdate(false, true); });
        executor.StartProcess();
        EXPECT_FALSE(executor.IsPlayExecuting());
    }
    RunFrame();
    EXPECT_TRUE(std::ranges::all_of(executors, &PlayExecutor::IsPlayExecuting));
}

TEST_F(ToolkitPlay, AnAuthoredExecutorPlaysAFadeAgainAndAgain)
{
    const Node& node = Content
                           .Add<Template>("Glow.prefab", R"({"components": {
        "SpriteRenderer": {},
        "ComponentPlayExecutor": {"Executor": {"LoopCount": 2, "DurationPlayOnce": 1, "LoopInterval": 1},
            "OnPlay": [{"Call": "StartTween"}], "OnPlayOnceComplete": [{"Call": "ResetToOrgValue"}]},
        "TweenAnimationEx": {"TargetType": "SpriteRenderer", "EndValue": 0.25, "Duration": 0.5}}})")
                           ->Instantiate();
    // The samples fall at 0.75, 1.75, 2.75 and 3.75. The fade takes half a second, so it is over
    // by the first; the play ends at 1 and restores the colour, and the second play starts at 2
    // after the interval.
    for (const float alpha : {0.25f, 1.0f, 0.25f, 1.0f}) {
        RunFor(0.75);
        EXPECT_EQ(node.Get<SpriteRenderer>()->GetColor().A, alpha) << "at " << Time::Now();
        RunFor(0.25);
    }
}

TEST_F(ToolkitPlay, ASharedClipEndsOnceForEachPlayer)
{
    Content.Add<Clip>("Pop.clip", R"({"Length": 1})");
    const auto bubble = Content.Add<Template>("Bubble.prefab", R"({"components": {
        "ClipPlayer": {"Clips": {"Pop": "Pop.clip"}, "Default": "Pop"}, "AnimatorCtl": {}}})");
    AnimatorCtl& first = bubble->Instantiate().Require<AnimatorCtl>();
    AnimatorCtl::ClearAnmEventHashSet();
    AnimatorCtl& second = bubble->Instantiate().Require<AnimatorCtl>();
    const auto& firstEnds = Record(first.OnAnmEnd);
    const auto& secondEnds = Record(second.OnAnmEnd);
    AnimatorCtl& third = bubble->Instantiate().Require<AnimatorCtl>();
    const auto& thirdEnds = Record(third.OnAnmEnd);
    second.StopPlay();
    third.Play();
    RunFor(2);
    second.RewindCurrent();
    third.RewindDefault();
    RunFor(2);
    EXPECT_THAT(firstEnds, ElementsAre(At(1)));
    EXPECT_THAT(secondEnds, ElementsAre(At(3)));
    EXPECT_THAT(thirdEnds, ElementsAre(At(3)));
}

TEST_F(ToolkitPlay, HeldBackNodesAppearAfterTheirDelay)
{
    Node& node =
        Content
            .Add<Template>("Bird.prefab", R"({"children": [{"name": "Body"}], "components": {"AnmActiveConfigSimple":
        {"GosToConfig": ["Body"], "RandomEnableTime": {"IsEnable": true, "MinInclusive": 1, "MaxInclusive": 2}}}})")
            ->Instantiate();
    RunFor(0.9);
    EXPECT_FALSE(node.Child(0).IsActive());
    node.SetActive(false);  // The wait goes on.
    // The delay lies between 1 and 2 seconds, so 0.9 is too early and 0.9 + 1.2 = 2.1 is late
    // enough. IsActive tells the child's own state, for its parent is switched off here.
    RunFor(1.2);
    EXPECT_TRUE(node.Child(0).IsActive());
}

TEST_F(ToolkitPlay, AFollowerTellsOnceARunOfEachPointAndStandsOnAnEmptyPath)
{
    auto& follower = Node::Create("Boat").Add<DollyPathFollower>();
    follower.Path = Stage.Add<DollyPath>();
    follower.Speed = 2;
    follower.CustomPercentToReach = 0.5f;
    const auto& halfway = Record(follower.OnEvent_ReachCustom);
    const auto& end = Record(follower.OnEvent_ReachEnd);
    RunFor(1);
    EXPECT_THAT(end, IsEmpty());

    follower.Path->SetWaypoints({{0, 0, 0}, {10, 0, 0}});
    RunFor(6);
    EXPECT_NEAR(follower.GetNode().Position().x, 10, 0.01f);
    follower.ResetAndStartFollow();
    RunFor(6);
    // The empty path costs the first second. Ten units at speed 2 take 5 seconds, so the middle
    // comes at 1 + 2.5 and the end at 6; the restart at 7 adds 2.5 and 5 again.
    EXPECT_THAT(halfway, ElementsAre(At(3.5f), At(9.5f)));
    EXPECT_THAT(end, ElementsAre(At(6), At(12)));
}

}  // namespace
}  // namespace Velmora::Script::Utils
