/*
 * Runs the asset toolkit against a small content project that the fixture writes and compiles for
 * each test. The tests cover cached loads, lookup by label, scene loads, transitions and asset
 * lists. Asynchronous loads finish when a frame is run or a synchronous call waits for them, so
 * expectations placed before and after such a step tell the pending state from the finished one.
 * Several tests count cache entries or hold weak pointers to see who keeps an asset alive.
 */
#include "Script/Utils/Addressable/AddressableSceneMgr.h"
#include "Script/Utils/Addressable/AsyncOperationHandleExtention.h"
#include "Script/Utils/Addressable/CachedLabelPathsMgr.h"
#include "Script/Utils/Config/AssetRefs_SO.h"
#include "Script/Utils/Config/CarMaterialConfig_SO.h"
#include "engine/assets/AssetStore.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "support/ContentProject.h"
#include "support/EngineTest.h"

namespace Velmora::Script::Utils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Covering or revealing takes half a second, long enough to be seen running after one frame and
// surely over after RunFor(1).
struct TestCurtain final : Component, ITransitionPerformer {
    void DoTransition(ETransitionType) override {}
    Routine AsyncDoTransition(ETransitionType) override { co_await Seconds(0.5f); }
};
VELMORA_COMPONENT(TestCurtain);

// Members are built before the constructor body runs, so the store is given the output folder
// before Compile has filled it. The project is declared ahead of the store because the store's
// initializer reads its options.
class AddressableTest : public EngineTest {
protected:
    AddressableTest()
    {
        _project.Write("Town/bundle.yaml", "{bundle: town, labels: [town]}");
        for (const char* scene : {"Base", "A", "B"}) {
            _project.Write(fmt::format("Town/{}.scene.yaml", scene), "children: [{name: SceneRoot}]");
        }
        // Two of the paths end in Blue, so the label test can see which one a lookup by bare name
        // gives: the one under Spare.
        for (const char* material : {"Town/Red", "Town/Blue", "Town/Spare/Blue"}) {
            _project.Write(fmt::format("{}.mat.yaml", material), "Gloss: 1");
        }
        _project.Write("Town/Curtain.prefab.yaml", "components: {TestCurtain: {}}");
        _project.Write(fmt::format("{}.yaml", AddressableSceneMgr::OverlayCanvasPath), "components: {Canvas: {}}");
        _project.Write("Town/Colors.asset.yaml", R"({type: ColorList_SO, Items: ["#f00", "#00f"]})");
        _project.Write("Town/Paints.asset.yaml", "{type: AssetRefs_SO, Items: [./Red.mat]}");
        _project.Write("Town/Preload.asset.yaml",
                       "{type: AssetRefsList_SO, AssetRefsList: [./Colors.asset, ./Paints.asset]}");
        // The car type is listed twice, first without materials, and the lookup still reaches
        // those of the second row. The entry with a DataPath names Red while its path leads to
        // Blue; the path decides, so it hands out Blue.
        _project.Write("Town/Cars.asset.yaml", R"(
type: CarMaterialConfig_SO
CarMatConfigs:
  - CarType: Car2_4
  - CarType: Car2_4
    MatConfigs:
      - AscRandomSharedMats: [{Asset: ./Blue.mat}]
      - MeshName: body
        AscRandomSharedMats:
          - Asset: ./Red.mat
          - DataPath: {AssetBundleName: town, AssetName: Red, AssetPath: Town/Blue.mat}
)");
        EXPECT_THAT(_project.Compile().Faults, IsEmpty());
    }

    static std::vector<std::string> SceneNames()
    {
        std::vector<std::string> names;
        std::ranges::transform(World::Get().Scenes(), std::back_inserter(names), &Scene::Name);
        return names;
    }

    const std::string Red = "Town/Red.mat";
    CachedAddressableMgr Cache{4};

private:
    ContentProject _project;
    AssetStore _store{_project.Options.OutputFolder};
};

TEST_F(AddressableTest, ACachedLoadStartsOnceAndIsHeldUntilReleased)
{
    const Handle load = Cache.AsyncCacheLoad(Red);
    EXPECT_EQ(Cache.AsyncCacheLoad(Red), load);
    // The load is still pending here. The synchronous call below completes that same load, which
    // is why the handle taken first then reports success.
    EXPECT_FALSE(Cache.GetLoadedRes(Red));
    // Held weakly, so that the pointer expires as soon as the cache lets go. Were it a shared
    // pointer, the check after the release could not fail or pass on the cache's account.
    const std::weak_ptr<Material> red = Cache.SyncCacheLoad<Material>(Red);
    EXPECT_TRUE(load.Succeeded());
    EXPECT_FALSE(red.expired());

    EXPECT_TRUE(Cache.ReleaseCache(Red));
    EXPECT_FALSE(Cache.ReleaseCache(Red));
    EXPECT_TRUE(red.expired());
    EXPECT_NE(Cache.AsyncCacheLoad(Red), load);
}

TEST_F(AddressableTest, AFailedLoadIsNoSuccess)
{
    EXPECT_FALSE(Cache.SyncCacheLoad(""));
    EXPECT_FALSE(Cache.SyncCacheLoad("Town/Missing.mat"));
    EXPECT_FALSE(Cache.SyncCacheInstantiate("Town/Missing.mat"));
    // The empty path makes no entry, and the two tries at the missing path share one, which also
    // reports its error only once.
    EXPECT_EQ(Cache.CacheCount(), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AddressableTest, ACallbackMayReleaseTheLoadThatCalledIt)
{
    int calls = 0;
    Connection subscription;
    for (int repeat = 0; repeat < 2; ++repeat) {
        // Both rounds pass the same subscription for the same cached load, so the callback counts
        // once, not twice.
        AsyncOperationHandleExtention::AddCompletedSingularly(Cache.AsyncCacheLoad(Red), subscription,
                                                              [&](const Handle&) { ++calls; });
    }
    // Empties the cache from within the load's own completion, so the operation has to stay usable
    // until its callbacks have returned.
    Cache.AsyncCacheLoad(Red).OnCompleted([this](const Handle&) { Cache.ClearAllCaches(); });
    RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Cache.CacheCount(), 0);
}

TEST_F(AddressableTest, ALabelsAssetsAreFoundByNameOnceItHasLoaded)
{
    CachedLabelPathsMgr paths;
    // The empty part is skipped together with its separator; otherwise the key would begin with an
    // underscore.
    EXPECT_EQ(paths.GenerateKey({"", "a", "b"}), "a_b");
    const Handle load = paths.AsyncCacheLoadPathsFromLabelKey("town");
    EXPECT_EQ(load, paths.AsyncCacheLoadPathsFromLabelKey("town"));
    // Before the label has loaded, a lookup gives an empty path at once instead of waiting.
    EXPECT_EQ(paths.GetLoadedPath("town", "Blue"), "");
    RunFrame();
    EXPECT_EQ(paths.GetLoadedPath("town", "Blue"), "Town/Spare/Blue.mat");
    EXPECT_TRUE(Cache.SyncCacheLoad<Material>(paths, "town", "Red"));
    paths.ClearAllCache();
    EXPECT_FALSE(paths.GetLoadedPathsFromLabelKey("town"));
    // Clearing releases the operation itself, so even the copy of the handle held here turns
    // invalid.
    EXPECT_FALSE(load.IsValid());
}

TEST_F(AddressableTest, ASoleAdditiveSceneUnloadsTheOneBefore)
{
    AddressableSceneMgr scenes(4);
    const SceneHandle base = scenes.AsyncLoad_SceneSingle("Town/Base.scene");
    scenes.AsyncLoad_SceneAdditive("Town/A.scene");
    // A second additive load of the same scene is refused with an invalid handle, even though the
    // first is still pending.
    EXPECT_FALSE(scenes.AsyncLoad_SceneAdditive("Town/A.scene").IsValid());
    RunFrame();
    EXPECT_THAT(SceneNames(), ElementsAre("Base", "A"));

    Node* root = nullptr;
    // Takes the place of A but leaves Base, which was loaded as the single scene. The callback
    // reads the root from the handle once the load is done.
    scenes.AsyncLoad_SceneAdditiveSole("Town/B.scene", Activation::Allowed, [&](const SceneHandle& load) {
        root = AddressableSceneMgr::GetSceneRoot(load);
    });
    RunFrame();
    EXPECT_THAT(SceneNames(), ElementsAre("Base", "B"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetScene(), scenes.GetFirstAdditiveScene());

    // Asking again for the current single scene returns the existing handle; passing true as the
    // last argument starts a new load instead. That load also removes B and empties the additive
    // cache.
    EXPECT_EQ(scenes.AsyncLoad_SceneSingle("Town/Base.scene"), base);
    EXPECT_NE(scenes.AsyncLoad_Scene("Town/Base.scene", SceneMode::Single, Activation::Allowed, true), base);
    RunFrame();
    EXPECT_THAT(SceneNames(), ElementsAre("Base"));
    EXPECT_EQ(scenes.CacheAdditive().Count(), 0);
}

TEST_F(AddressableTest, TheCoverOutlivesASceneLoadAndTheRevealClearsUp)
{
    AddressableSceneMgr scenes;
    const Node& canvas = AddressableSceneMgr::S_GlobalOverlayCanvas();
    const RoutineHandle covering = scenes.AsyncDoTransition("Town/Curtain.prefab", ETransitionType::Out);
    EXPECT_TRUE(covering.IsRunning());
    // The scene is replaced while the cover is still running, so neither the cover nor the canvas
    // referred to above may belong to a scene that goes away.
    scenes.AsyncLoad_SceneSingle("Town/Base.scene");
    RunFor(1);
    EXPECT_TRUE(covering.IsDone());
    EXPECT_TRUE(scenes.CurOutPerformer());

    scenes.AsyncDoTransition("Town/Curtain.prefab", ETransitionType::In);
    RunFrame();
    // The covering performer is dropped as soon as the reveal has begun, while one child stays on
    // the canvas until the reveal's half second is over.
    EXPECT_FALSE(scenes.CurOutPerformer());
    EXPECT_EQ(canvas.ChildCount(), 1);
    RunFor(1);
    EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(AddressableTest, ListsLoadTogetherAndOneThatMayNotLoadOnlyLooks)
{
    const auto preload = Assets::Load<AssetRefsList_SO>("Town/Preload.asset");
    AssetRefs_SO onlooker;
    onlooker.Items = {{Red}};
    // The first flag decides whether the list may start loads: with false, the call below leaves
    // the cache empty.
    onlooker.SetExternalCache(Cache, false, false);
    onlooker.LoadAddressableRefs();
    EXPECT_EQ(Cache.CacheCount(), 0);

    preload->Items_SetExternalCache(Cache, true, false);
    preload->Items_LoadAddressableRefs();
    preload->Items_WaitForCompletion();
    // The onlooker loaded nothing, so its release must not take the material from the list that
    // did. Once that list releases it, the onlooker finds nothing either.
    onlooker.ReleaseAddressableRefs();
    EXPECT_TRUE(onlooker.GetRandomItemRes<Material>());
    preload->Items_ReleaseAddressableRefs();
    EXPECT_FALSE(onlooker.GetRandomItemRes<Material>());
}

TEST_F(AddressableTest, ListsAndCarMaterialsAreHandedOutInTurn)
{
    const auto colors = Assets::Load<ColorList_SO>("Town/Colors.asset");
    // Each call moves the turn on, and a braced list evaluates its items from left to right: red,
    // blue, then red again. Index 2, past the end, gives the clear colour.
    EXPECT_THAT((std::array{colors->AscGetItem().R, colors->AscGetItem().R, colors->AscGetItem().R}),
                ElementsAre(1, 0, 1));
    EXPECT_EQ(colors->GetItem(2), Color::Clear());

    const auto cars = Assets::Load<CarMaterialConfig_SO>("Town/Cars.asset");
    const auto next = [&](const char* mesh) { return cars->GetRandomMaterial(CarType::Car2_4, mesh)->Name(); };
    // No entry names the roof, so it falls back to the one without a mesh name, which holds only
    // Blue.
    EXPECT_THAT((std::array{next("body"), next("body"), next("body"), next("roof")}),
                ElementsAre("Red", "Blue", "Red", "Blue"));
    // After three picks the body's next turn would be Blue; Reset takes it back to Red.
    cars->Reset();
    EXPECT_EQ(next("body"), "Red");
    EXPECT_FALSE(cars->GetRandomMaterial(CarType::Car2_3, "body"));
}

}  // namespace
}  // namespace Velmora::Script::Utils
