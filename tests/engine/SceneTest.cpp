/*
 * Checks the life of nodes and components: hook order, references, templates, scene removal,
 * transforms, layout, routines, signals and motion between physics steps. Witness writes its hooks
 * and routine steps into one journal shared by the tests, and a test compares that list with the
 * order it expects. The journal outlives a single test, so it has to be emptied before the part
 * under observation.
 */
#include "engine/base/Signal.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Template.h"
#include "support/Authored.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal()
{
    // Reading also empties the journal, so each check sees only what happened since the one
    // before.
    return std::exchange(journal, {});
}

class Witness final : public Component {
public:
    static void Describe(TypeBuilder<Witness>& type) { type.Field("Friend", &Witness::Friend); }

    Routine Count(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The note comes before the wait, so the first tick is written as soon as the routine
            // starts, without a frame.
            Note("tick");
            co_await NextFrame();
        }
    }

    Routine CountThenRest(float seconds)
    {
        co_await Count(2);
        co_await Seconds(seconds);
        Note("rested");
    }

    Routine HideThenWait()
    {
        co_await NextFrame();
        // Deactivating the node ends this routine, but only at its next wait: the current step
        // still runs on and writes "hidden".
        GetNode().SetActive(false);
        Note("hidden");
        co_await NextFrame();
        Note("too late");
    }

    Ref<Witness> Friend;

private:
    void Note(std::string_view what) { journal.push_back(fmt::format("{} {}", what, GetNode().Name())); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

VELMORA_COMPONENT(Witness);

class SceneTest : public EngineTest {
protected:
    Witness& StartedWitness()
    {
        Witness& witness = Node::Create("w").Add<Witness>();
        // The frame lets the start hook run, and the clear then drops the create, enable and start
        // notes, so a test begins with an empty journal.
        RunFrame();
        journal.clear();
        return witness;
    }

    // The root has no name of its own and takes "Family" from the file. Friend is given as a path
    // relative to the node that holds it, so ".." in a means the root. Node b is inactive, to show
    // which hooks it misses.
    std::shared_ptr<Template> family = Authored().Add<Template>("Family.prefab", R"({
        "components": {"Witness": {"Friend": "b"}},
        "children": [{"name": "a", "components": {"Witness": {"Friend": ".."}}},
                     {"name": "b", "active": false, "components": {"Witness": {}}}]})");
};

TEST_F(SceneTest, RunsHooksInOrderFromCreationToDestruction)
{
    journal.clear();
    const Ref<Node> root = family->Instantiate();
    // Children are created before their parent but enabled after it. Node b is created and later
    // destroyed, yet never enabled, started or disabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("create a", "create b", "create Family", "enable Family", "enable a"));

    RunFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("start Family", "start a"));

    const Ref<Witness> child = root->Find<Witness>("a");
    root->Destroy();
    // Destroy takes effect in the next frame, so the reference still holds here.
    EXPECT_TRUE(child);
    RunFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("disable Family", "disable a", "destroy Family", "destroy a", "destroy b"));

    // The freed slots are used again, and must not bring the old references back.
    family->Instantiate();
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, PointsACopysReferencesIntoTheCopy)
{
    Node& copy = family->Instantiate().Clone();
    // The original is still alive with nodes of the same names, so a reference copied as it stood
    // would point to the original's nodes and fail here.
    EXPECT_EQ(copy.Get<Witness>()->Friend, copy.Find<Witness>("b"));
    EXPECT_EQ(copy.Find<Witness>("a")->Friend, copy.Get<Witness>());
}

TEST_F(SceneTest, NamesThePlaceOfAFaultInATemplate)
{
    const auto read = [] {
        Authored().Add<Template>("X.prefab", R"({"name": "X", "components": {"Witness": {"Friend": "nobody"}}})");
    };
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(HasSubstr("X: Witness: Friend: expected the path")));
}

TEST_F(SceneTest, SparesKeptNodesAndFindsOnlyActiveOnes)
{
    const Ref<Node> kept = family->Instantiate();
    const Ref<Node> lost = Node::Create("lost");
    kept->KeepAcrossScenes();
    World::Get().RemoveScene(World::Get().ActiveScene());

    EXPECT_FALSE(lost);
    EXPECT_EQ(World::Get().Find("Family/a"), kept->Find("a"));
    // Searching the world passes over inactive nodes, while a search from a node, as below, still
    // finds b.
    EXPECT_EQ(World::Get().Find("b"), nullptr);
    EXPECT_NE(kept->Find("b"), nullptr);
}

TEST_F(SceneTest, KeepsTheWorldPoseUnderANewParent)
{
    Node& parent = Node::Create("parent");
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    Node& child = Node::Create("child");
    child.SetPosition({4, 0, 0});

    child.SetParent(&parent);
    // The parent's quarter turn carries its z axis onto world x, and its scale doubles lengths, so
    // world (4, 0, 0) is local (0, 0, 2). To keep facing forward the child turns back by 90
    // degrees, read as 270.
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(NearlyEqual(child.Forward(), Axis::Forward));
    EXPECT_NEAR(child.LocalEuler().y, 270, 1e-3f);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.SetLocalPosition({0, 1, 0});
    EXPECT_TRUE(NearlyEqual(child.Position(), {4, 1, 0}));
}

TEST_F(SceneTest, LaysRectanglesOutByTheirAnchors)
{
    Node& screen = Node::Create("screen");
    screen.GetRect().SetSizeDelta({750, 1334});
    RectTransform& area = Node::Create("area", &screen).GetRect();
    area.SetAnchors({0, 0}, {1, 1});
    area.SetOffsets({0, 158}, {0, -40});
    RectTransform& corner = Node::Create("corner", &area.GetNode()).GetRect();
    corner.SetPlacement({{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {80, 80}});
    // The area fills the screen less 158 below and 40 above: 1334 - 198 = 1136. The screen is
    // centered on the origin, so the area's top right is (375, 627), and the corner piece sits 10
    // inside it.
    EXPECT_EQ(area.Size(), Vec2(750, 1136));
    EXPECT_EQ(corner.WorldCorners()[2], Vec3(365, 617, 0));

    screen.GetRect().SetSizeDelta({1000, 1334});
    // The right edge is now at 500: 500 - 10 - 80 = 410, and in height 627 - 10 - 80 = 537.
    EXPECT_EQ(corner.WorldCorners()[0], Vec3(410, 537, 0));
}

TEST_F(SceneTest, RunsARoutineAtOnceAndThroughThoseItAwaits)
{
    Witness& witness = StartedWitness();
    const RoutineHandle handle = witness.StartRoutine(witness.CountThenRest(0.5f));
    EXPECT_THAT(TakeJournal(), ElementsAre("tick w"));

    // Two frames finish the awaited count, the first of them writing the second tick. The half
    // second then takes thirty frames, so after 29 of them nothing more may have been written.
    RunFrames(2 + 29);
    EXPECT_THAT(TakeJournal(), ElementsAre("tick w"));
    RunFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("rested w"));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(SceneTest, EndsRoutinesWithTheirNodeEvenInMidStep)
{
    Witness& witness = StartedWitness();
    witness.StartRoutine(witness.HideThenWait());
    // Started second, this routine ticks once at its start. The other runs first in the next frame
    // and hides the node, so no second tick follows, and enabling the node again revives neither.
    witness.StartRoutine(witness.Count(5));
    RunFrame();
    witness.GetNode().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("tick w", "disable w", "hidden w", "enable w"));
    EXPECT_EQ(RoutineRunner::Get().LiveCount(), 0);
}

TEST_F(SceneTest, EmitsOverASnapshotAndDropsListenersThatAreGone)
{
    Signal<int> signal;
    std::vector<int> heard;
    Node& owner = Node::Create("owner");
    Connection second;
    const Connection first = signal.Connect([&](int value) {
        // Both changes happen in mid-emission: the disconnected listener is skipped at once, so no
        // 0 is heard, while the one connected here waits for the next emission, so -1 is missing.
        second.Disconnect();
        signal.Connect(&owner, [&](int later) { heard.push_back(-later); });
        heard.push_back(value);
    });
    second = signal.Connect([&](int) { heard.push_back(0); });

    signal.Emit(1);
    signal.Emit(2);
    // The listeners tied to this node go with it, so the last emission adds 3 but no -3.
    owner.DestroyNow();
    signal.Emit(3);
    EXPECT_THAT(heard, ElementsAre(1, 2, -2, 3));
}

TEST_F(SceneTest, DrawsSteppedMotionBetweenItsSteps)
{
    struct Runner final : Component {
        void OnPhysicsStep() override { GetNode().SetLocalPosition(GetNode().LocalPosition() + Axis::Right); }
    };
    Node& node = Node::Create("runner");
    node.Add<Runner>();
    node.SetInterpolated(true);
    // Two whole steps take x to 2, and half a step is left over. Blending draws the node halfway
    // between the last two steps, at 1.5.
    RunFrame(2.5 * Time::Step);

    StepInterpolator& interpolator = World::Get().Interpolator();
    interpolator.Blend(FrameClock::Get().StepFraction());
    EXPECT_NEAR(node.Position().x, 1.5f, 1e-4f);
    // The stepped position must come back exactly, or the next step would build on the drawn one.
    interpolator.Restore();
    EXPECT_EQ(node.Position().x, 2);
}

}  // namespace
}  // namespace Velmora
