/*
 * Plays scene changes, overlays and owned loads through timed frames and checks what stands on
 * screen, and what is still alive, at chosen moments. The fixture starts one manager that counts
 * skin resets and sets consent as pending before a test loads anything. Times given to RunFor sit
 * just before or after a step of an animation, so a transition of another length needs other times
 * here.
 */
#include "core/assets/AddressableUtils.h"
#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/Utils.h"
#include "core/services/ISkinService.h"
#include "core/ui/panels/Panel.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

struct CountingSkins final : GameManager, ISkinService {
    void Startup() override { SetStatus(ManagerStatus::Started); }
    // Adds 1 for a call with false and 0 for one with true, so a hard reset leaves the count
    // alone.
    void ResetSkinMgr(bool isHard) override { SoftResets += !isHard; }

    int SoftResets = 0;
};

/// The splash serves as the scene to change to. It stays as it is, waiting for an answer to the consent dialog.
class ScenesTest : public GameTest {
protected:
    ScenesTest()
    {
        StartManagers<CountingSkins>();
        Ads().IsConsentPending = true;
    }

    static float HoleRadiusOnScreen()
    {
        return Interface::ScreenRect(*World::Get().Find("LoadScenePanel/Unmask")).Width / 2;
    }
};

TEST_F(ScenesTest, ChangeOnlyBehindTheClosedTransition)
{
    std::vector<std::string> scenesAtAction;
    Utils::LoadSceneAsync(Utils::SPLASH_SCENE_NAME, [&] { scenesAtAction.push_back(Scenes::Active().Name()); });
    RunFor(0.95);
    // At 0.95 s the hole is shut but the old scene is still active; within the next 0.2 s the
    // scene changes and the panel goes.
    EXPECT_EQ(HoleRadiusOnScreen(), 0);
    EXPECT_EQ(Panel::ShowingCount(), 1);
    EXPECT_FALSE(Utils::IsInSplashScene());

    RunFor(0.2);
    EXPECT_TRUE(Utils::IsInSplashScene());
    EXPECT_THAT(scenesAtAction, testing::ElementsAre("Test"));
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(ScenesTest, AReloadResetsTheSkinsAndBringsANewScene)
{
    const Ref<Scene> first = Scenes::Load(Utils::SPLASH_SCENE_NAME).Wait();
    Managers::Instance().StartRoutine(Utils::ReloadScene());
    RunFor(1.1);

    // Both scenes bear the same name, so the emptied Ref is what shows that the first was really
    // replaced.
    EXPECT_FALSE(first);
    EXPECT_TRUE(Utils::IsInSplashScene());
    EXPECT_EQ(Managers::Get<CountingSkins>().SoftResets, 1);
}

TEST_F(ScenesTest, TheSplashWaitsForConsentWithoutLimit)
{
    Scenes::Load(Utils::SPLASH_SCENE_NAME).Wait();
    RunFor(10);

    EXPECT_TRUE(Utils::IsInSplashScene());
    EXPECT_TRUE(World::Get().Find("Splash"));
}

TEST_F(ScenesTest, TheOpenHoleClearsTheCornersOfEveryScreen)
{
    for (const glm::ivec2& size : {glm::ivec2(750, 1334), {301, 535}, {1081, 2341}, {1536, 2048}, {1334, 750}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Get().SetSize(size);
        Node& canvas = Node::Create("Sized");
        canvas.Add<Canvas>();
        Assets::Instantiate(LoadScenePanel::PATH, &canvas)->Require<LoadScenePanel>().PlayEnlargeMaskAnim(false);
        RunFor(0.6);

        // The hole must reach half the diagonal: 750x1334 gives about 765, so a radius between 765
        // and 803 passes.
        const float toCorner = glm::length(Vec2(size)) / 2;
        EXPECT_THAT(HoleRadiusOnScreen(), testing::AllOf(testing::Gt(toCorner), testing::Lt(toCorner * 1.05f)));
        // HoleRadiusOnScreen finds the panel by its path, so this one must be gone before the next
        // size adds its own.
        canvas.DestroyNow();
    }
}

TEST_F(ScenesTest, TheOverlaysGoAwayAgain)
{
    Utils::ShowOutTransitionLoading();
    const Ref<Node> car = Utils::ShowLoading().Wait();
    const Ref<Node> spinner = Utils::ShowNetworkLoading().Wait();
    RunFor(0.3);
    EXPECT_EQ(Root().ChildCount(), 3);

    Panel::DestroyPanel(car.Get());
    Panel::DestroyPanel(spinner.Get());
    RunFor(0.3);
    // Only the car and the spinner were destroyed by hand; the out transition removes itself.
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(ScenesTest, TheHelperHoldsASceneUntilItIsAllowedAndReportsAFailure)
{
    std::vector<bool> outcomes;
    const auto record = [&](bool isOk) { outcomes.push_back(isOk); };
    SceneHelper::LoadScene("Nowhere", record);
    RunFrames(5);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    SceneHelper::LoadSceneWaittingForActive(Utils::SPLASH_SCENE_NAME);
    RunFrames(5);
    EXPECT_FALSE(Utils::IsInSplashScene());

    // The callback comes with the permission, not with the held load, so it adds one true after
    // the false of the missing scene.
    SceneHelper::AllowSceneActivation(record);
    RunFrames(5);
    EXPECT_TRUE(Utils::IsInSplashScene());
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

TEST_F(ScenesTest, ANodesLoadsAreReleasedWithIt)
{
    const InstanceHandle instance = Utils::ShowNetworkLoading();
    const Ref<Node> owner = instance.Wait();
    const AssetHandle<Sprite> picture = AddressableUtils::AsyncLoadAs<Sprite>(*owner, "Splash/Image/Logo.svg");
    // A weak_ptr watches the sprite without keeping it alive. The asset handle is still in scope
    // when the sprite expires, so it is the node's end that releases it.
    const std::weak_ptr<Sprite> sprite = picture.Wait();
    ASSERT_FALSE(sprite.expired());

    owner->Destroy();
    RunFrame();
    EXPECT_TRUE(sprite.expired());
    EXPECT_FALSE(instance.IsValid());
}

TEST_F(ScenesTest, ABundleIsSharedUntilItIsUnloaded)
{
    const auto common = AssetBundleHelper::Load("common");
    EXPECT_EQ(AssetBundleHelper::Load("common"), common);
    EXPECT_TRUE(AssetBundleHelper::Unload("common"));

    EXPECT_TRUE(AssetBundleHelper::LoadWithoutCache("common"));
    // LoadWithoutCache leaves nothing for Unload to find, hence false, and the next Load gives a
    // bundle other than the one still held in common.
    EXPECT_FALSE(AssetBundleHelper::Unload("common"));
    EXPECT_NE(AssetBundleHelper::Load("common"), common);
    EXPECT_FALSE(Utils::InstantiateFromAb("nothing", "at all", nullptr));
}

}  // namespace
}  // namespace Velmora
