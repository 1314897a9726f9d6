/*
 * Compiles a small content project for each test and loads from the result through handles,
 * bundles and scenes. Loads complete in a later frame or when waited on, so the tests step frames
 * to separate a request from its outcome. What is checked most closely is ownership: when an
 * asset, an instance or a scene goes, and what keeps it.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Template.h"
#include "support/ContentProject.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loading : public EngineTest, protected ContentProject {
protected:
    Loading()
    {
        // Three assets come under the label and bundle "town". Lot lies outside that folder and
        // goes into another bundle. The two assets named Wall differ only in type.
        Write("Town/bundle.yaml", "{bundle: town, labels: [town]}");
        Write("Town/Wall.json", "[1]");
        Write("Town/Wall.prefab.yaml", "position: [1, 0, 0]");
        Write("Town/Park.scene.yaml", "children: [{name: Tree}]");
        Write("Lot.scene.yaml", "children: [{name: Car}]");
        EXPECT_THAT(Compile().Faults, IsEmpty());
    }

    static std::vector<std::string> RootNames()
    {
        std::vector<std::string> names;
        for (const Node* root : World::Get().Roots()) {
            names.push_back(root->Name());
        }
        return names;
    }

private:
    // As a member the store is constructed before the constructor body writes and compiles the
    // content, but after the bases, which supply Options.
    AssetStore _store{Options.OutputFolder};
};

TEST_F(Loading, FinishesInALaterFrameOrWhenWaitedOn)
{
    int calls = 0;
    // A load without a result adds 100, so a failure cannot pass for a success in the totals.
    const auto count = [&calls](const AssetHandle<TextAsset>& load) { calls += load.Result() ? 1 : 100; };
    const auto patient = Assets::LoadAsync<TextAsset>("Town/Wall.json");
    // Without an extension the address fits a text and a template, and the requested type decides.
    const auto hasty = Assets::LoadAsync<TextAsset>("Town/Wall");
    patient.OnCompleted(count);
    hasty.OnCompleted(count);
    EXPECT_EQ(hasty.Wait()->Text(), "[1]");
    EXPECT_FALSE(patient.IsDone());
    EXPECT_EQ(calls, 1);

    // Even on a finished load the callback waits for a frame. The total of 3 is this call, the
    // first one of hasty, and that of patient.
    hasty.OnCompleted(count);
    EXPECT_EQ(calls, 1);
    RunFrames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(patient.Result(), hasty.Result());
}

TEST_F(Loading, FreesAnAssetWithItsLastHolder)
{
    const Handle load = Assets::LoadAsync("Town/Wall.json");
    // Held weakly, so that the test itself does not keep the asset alive.
    const std::weak_ptr<Asset> asset = load.Wait();
    // The load starts with one hold and this adds a second, so it takes two releases to free the
    // asset, which then happens at once.
    load.Acquire();
    load.Release();
    EXPECT_FALSE(asset.expired());
    load.Release();
    EXPECT_TRUE(asset.expired());
    EXPECT_FALSE(load.IsValid());
}

TEST_F(Loading, AFailedLoadIsDoneAndNamesItsFile)
{
    const Bytes damaged = ZipArchive::Pack({{{"Town/Wall.prefab", {0xc1}}}}, ZipArchive::Compression::None);
    Folder.Write("output/bundles/town.zip", AsText(damaged));
    Folder.Write("output/bundles/main.zip", "no archive");
    // Four ways to fail: an address that is not in the catalogue, contents that cannot be read, an
    // entry missing from the replaced archive, and a bundle that is no archive. Each logs one
    // error and leaves a valid, finished handle.
    for (const std::string address : {"Nowhere.prefab", "Town/Wall.prefab", "Town/Wall.json", "Lot.scene"}) {
        const InstanceHandle load = Assets::InstantiateAsync(address);
        RunFrame();
        EXPECT_TRUE(load.IsValid() && load.IsDone() && !load.Succeeded() && !load.Result());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(address)));
    }
}

TEST_F(Loading, AnInstanceGoesWithItsHandleAndNeverComesToAParentThatIsGone)
{
    Node& parent = Node::Create("Parent");
    parent.SetLocalPosition({0, 5, 0});
    const InstanceHandle local = Assets::InstantiateAsync("Town/Wall.prefab", &parent);
    const InstanceHandle world = Assets::InstantiateAsync("Town/Wall.prefab", &parent, Keep::WorldPose);
    // Released before it is finished, so this instance must never appear. That is why one child is
    // left below, the one placed by world pose.
    Assets::InstantiateAsync("Town/Wall.prefab", &parent).Release();
    RunFrame();
    EXPECT_EQ(local.Result()->Position(), Vec3(1, 5, 0));
    EXPECT_EQ(world.Result()->Position(), Vec3(1, 0, 0));

    local.Release();
    RunFrame();
    EXPECT_EQ(parent.ChildCount(), 1);

    const InstanceHandle orphan = Assets::InstantiateAsync("Town/Wall.prefab", &parent);
    // The parent goes while the load is pending. The load still finishes, but its instance must
    // not end up as a root instead.
    parent.DestroyNow();
    RunFrame();
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_THAT(RootNames(), IsEmpty());
}

TEST_F(Loading, LocatesByLabel)
{
    const auto count = [](const LocationsHandle& load) { return load.Wait().size(); };
    const std::string keys[] = {"town", "Town/Wall.json"};
    EXPECT_EQ(count(Assets::LocateAsync("town")), 3u);
    // Scenes count as templates too, so both the prefab and Park are found.
    EXPECT_EQ(count(Assets::LocateAsync("town", "Template")), 2u);
    EXPECT_EQ(count(Assets::LocateAsync("village")), 0u);
    // Wall.json carries the label as well: the union stays at 3 and does not count it twice, and
    // the intersection is Wall.json alone.
    EXPECT_EQ(count(Assets::LocateAsync(keys, Assets::Merge::Union)), 3u);
    EXPECT_EQ(count(Assets::LocateAsync(keys, Assets::Merge::Intersection)), 1u);
}

TEST_F(Loading, ABundleGivesAssetsByShortNameAndTheyOutliveIt)
{
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadAsync("town").Wait();
    const std::shared_ptr<Template> wall = bundle->LoadAsset<Template>("Wall");
    const std::weak_ptr<TextAsset> text = bundle->LoadAsset<TextAsset>("Town/Wall.json");
    EXPECT_FALSE(text.expired());
    EXPECT_FALSE(bundle->LoadAsset("Lot"));
    // A bundle is asked for by name only. The second string leads to an existing bundle by a path
    // and is still refused.
    EXPECT_FALSE(AssetBundle::Load("village") || AssetBundle::Load("../bundles/town"));

    // Unloading drops the bundle's own hold. The text had no other holder and goes, while wall
    // lives on through the test's pointer and is the very object a later load returns.
    bundle->Unload();
    EXPECT_TRUE(text.expired());
    EXPECT_FALSE(bundle->LoadAsset("Wall"));
    EXPECT_EQ(wall, Assets::Load<Template>("Town/Wall.prefab"));
}

TEST_F(Loading, ASingleSceneReplacesTheOthersOnceItIsAllowedTo)
{
    Node::Create("Old");
    Node::Create("Managers").KeepAcrossScenes();
    std::vector<std::string> loaded;
    const Connection listening =
        Scenes::Get().Loaded.Connect([&](Scene& scene, SceneMode) { loaded.push_back(scene.Name()); });

    const SceneHandle load = Scenes::Load("Lot", SceneMode::Single, Activation::Held);
    RunFrames(3);
    // A held load stops at 0.9 and leaves the old scene in place until activation is allowed.
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_THAT(RootNames(), ElementsAre("Old", "Managers"));

    Scenes::AllowActivation(load);
    RunFrame();
    EXPECT_THAT(RootNames(), ElementsAre("Car", "Managers"));
    EXPECT_THAT(loaded, ElementsAre("Lot"));

    // A failed single load must not clear the scene that is already there.
    EXPECT_FALSE(Scenes::Load("Nowhere").Wait());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_EQ(Scenes::Active().Name(), "Lot");
}

TEST_F(Loading, AnAdditiveSceneComesAndGoesBesideTheActiveOne)
{
    Scenes::Load("Lot").Wait();
    const SceneHandle park = Scenes::Load("Town/Park.scene", SceneMode::Additive);
    // Unloaded before it has finished, this second Park must leave nothing behind, so only one
    // Tree appears.
    Scenes::Unload(Scenes::Load("Park", SceneMode::Additive));
    RunFrame();
    EXPECT_THAT(RootNames(), ElementsAre("Car", "Tree"));
    EXPECT_EQ(Scenes::Active().Name(), "Lot");

    Scenes::Unload(park);
    RunFrame();
    EXPECT_THAT(RootNames(), ElementsAre("Car"));
}

}  // namespace
}  // namespace Velmora
