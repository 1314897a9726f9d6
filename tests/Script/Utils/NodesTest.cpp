/*
 * Exercises the scene-node helpers on a small live tree: walks and path names, nodes that outlast
 * their scene, marker components, a component pool, mirrors, points of a box, collider shapes and
 * tile copies. The fixture builds t over a and b, with c under b, anew for every test, so expected
 * strings and child indices can be read off that tree. Some effects, such as the end of a replaced
 * canvas or a mirrored position, are checked only after RunFrame, while others must hold at once.
 */
#include "Script/Utils/Extention/BoundsExtention.h"
#include "Script/Utils/Extention/SpriteShapeExtention.h"
#include "Script/Utils/Extention/TilemapExtention.h"
#include "Script/Utils/Extention/TransformExtention.h"
#include "Script/Utils/Lifetime/DisplayableOperator.h"
#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "Script/Utils/Pool/ComponentPool.h"
#include "Script/Utils/Sync/SyncComponents.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/Authored.h"
#include "support/EngineTest.h"

namespace Velmora::Script::Utils {
namespace {

using namespace ExtentionHelper;
using namespace TransformExtention;
using testing::ElementsAre;
using testing::HasSubstr;

class ToolkitNodes : public EngineTest {
protected:
    std::string Walked(const Walk& walk, std::string_view stopAt = {})
    {
        // The visitor returns true to go on and false to stop. Every string ends with an empty
        // stopAt, so without the second condition a plain walk would end at its first node.
        std::string seen;
        TraverseTransforms(
            Top, [&](Node& node) { return !(seen += node.Name()).ends_with(stopAt) || stopAt.empty(); }, walk);
        return seen;
    }

    static Node& BringCanvas(bool replaces)
    {
        const std::string json = fmt::format(R"({{"components": {{"Canvas": {{}}, "UIAdaptedCanvas":
            {{"IsIndestructible": true, "IsReplaceWhenDuplicate": {}}}}}}})",
                                             replaces);
        return Authored().Add<Template>("Hud.prefab", json)->Instantiate();
    }

    Node& Top = Node::Create("t");
    Node& A = Node::Create("a", &Top);
    Node& B = Node::Create("b", &Top);
    Node& C = Node::Create("c", &B);
    /// Two units by one, standing on its pivot.
    std::shared_ptr<Sprite> Picture =
        Sprite::Read(Sprite::Compile(2, 1, std::vector<std::uint8_t>(8, 255), {.PixelsPerUnit = 1, .Pivot = {0.5f, 0}}),
                     AssetStore::Get());
};

TEST_F(ToolkitNodes, WalksGoDepthFirstAndLeaveThePathWhereTheyStopped)
{
    EXPECT_EQ(Walked({}), "tabc");
    // Reversal turns round the order of siblings only; a parent still comes before its child,
    // hence b, c, a.
    EXPECT_EQ(Walked({.IsContainSelf = false, .IsReverseTraverse = true}), "bca");
    EXPECT_EQ(Walked({.MaxDepth = 1}), "tab");
    std::vector<int> path;
    Walked({.StackIndex = &path}, "c");
    // From the top, b is child 1, and c is child 0 of b. The walk has to leave these indices in
    // place when it is stopped.
    EXPECT_THAT(path, ElementsAre(1, 0));

    // No frame runs before the checks: the children must leave the walk at once, while C still
    // exists to say that it is doomed.
    DestroyAllChildren(Top, true, true);
    EXPECT_EQ(Walked({}), "t");
    EXPECT_TRUE(C.IsDoomed());
}

TEST_F(ToolkitNodes, PathsAndNames)
{
    EXPECT_EQ(GetHierarchyPath(C), "t/b/c");
    EXPECT_EQ(GetHierarchyPath(Top, "/", false), "");
    EXPECT_EQ(GetHierarchyPathFull(C, &Top, false, ".", true), "b.c");
    EXPECT_EQ(GetHierarchyPathFull(C, &B, true, ".", true), "b.c");
    EXPECT_EQ(GetFormattedName(Instantiate(Instantiate(B))), "b");
    EXPECT_EQ(InstantiatedGetOrgName("Paint (Instance)"), "Paint");
}

TEST_F(ToolkitNodes, ParkingTakesTheTopmostAncestorOnce)
{
    EXPECT_TRUE(SetRootIndestructible(C));
    EXPECT_FALSE(SetRootIndestructible(C));
    // With its scene removed, C can only be found if the whole branch from t was moved, though the
    // call named C.
    World::Get().RemoveScene(World::Get().ActiveScene());
    EXPECT_EQ(FindTfInIndestructibleRoot("/t/b/c"), &C);
}

TEST_F(ToolkitNodes, ALaterCopyOfAKeptCanvasGivesWayUnlessItReplaces)
{
    const Ref<Node> first = BringCanvas(false);
    const Ref<Node> refused = BringCanvas(false);
    EXPECT_FALSE(refused->IsActive());
    RunFrame();
    EXPECT_FALSE(refused);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hud(rootName=Hud) already have managed")));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Get<Canvas>()->Match(), 1);

    // Set before the replacement is built, since the match is read from the new canvas: 720 by
    // 1281 is just narrower than 9:16 and gives 0, where the first canvas had 1.
    Screen::Get().SetSize({720, 1281});
    Node& replacement = BringCanvas(true);
    RunFrame();
    EXPECT_FALSE(first);
    EXPECT_EQ(FindTfInIndestructibleRoot("Hud"), &replacement);
    EXPECT_EQ(replacement.Get<Canvas>()->Match(), 0);
    EXPECT_THAT(TakeErrors(), testing::Contains("replace last kept IndestructibleRoot Hud"));
}

TEST_F(ToolkitNodes, MarkersSwitchOffTheirNodeOrOnlyThemselves)
{
    A.Add<DisplayableOperator>();
    EXPECT_FALSE(B.Add<RunTimeDisable>().IsEnabled());
    EXPECT_FALSE(A.IsActive());
    EXPECT_TRUE(B.IsActive());
}

TEST_F(ToolkitNodes, APooledComponentIsActiveOnlyWhileLent)
{
    using Pool = ComponentTypePool<BoxCollider>;
    Pool::Ins().ItemCreator = [] { return Ref(&Node::Create("Item").Add<BoxCollider>()); };
    Pool::Ins().SetMaxSizeOutOfPool(2);
    const Ref<BoxCollider> item = Pool::Ins().GetItemFromPool();
    Pool::Ins().ReturnItemToPool(item);
    EXPECT_FALSE(item->GetNode().IsActive());
    EXPECT_EQ(Pool::Ins().GetItemFromPool(), item);
    EXPECT_TRUE(item->GetNode().IsActive());
    Pool::DestroyPool();
    RunFrame();
    EXPECT_FALSE(item);
    EXPECT_FALSE(Pool::Ins().ItemCreator);
}

TEST_F(ToolkitNodes, MirrorsCopyOnlyWhatTheyShould)
{
    A.SetPosition({1, 2, 3});
    A.SetLocalScale(2);
    A.Add<Camera>().SetFieldOfView(20);
    C.Add<SyncTransform>().SyncFrom = A;
    Camera& camera = C.Add<Camera>();
    camera.GetLens().Orthographic = true;
    C.Add<SyncCameraViewSize>().SyncFrom = A.Get<Camera>();
    RunFrame();
    EXPECT_EQ(C.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(C.LocalScale(), Vec3(1));
    // An orthographic camera has no use for the angle of a perspective one, so 20 is copied only
    // after the lens is switched back.
    EXPECT_NE(camera.FieldOfView(), 20);
    camera.GetLens().Orthographic = false;
    RunFrame();
    EXPECT_EQ(camera.FieldOfView(), 20);
}

TEST_F(ToolkitNodes, NamesThePointsOfABox)
{
    A.SetPosition({10, 0, 0});
    // The two corners are the minimum and the maximum. Left gives x = -1, Top gives y = 4, and
    // Middle gives z = (-3 + 5) / 2 = 1; the node's position then adds 10 to x.
    const Bounds box{{-1, -2, -3}, {3, 4, 5}};
    EXPECT_EQ(BoundsExtention::GetWorldBoundsPoint(box, A, EBoundsX::Left, EBoundsY::Top, EBoundsZ::Middle).Position,
              Vec3(9, 4, 1));
    EXPECT_THROW(VectorExtention::GetEBoundsPos(Vec2(), Vec2(), EBoundsX{3}, EBoundsY::Top), std::out_of_range);
}

TEST_F(ToolkitNodes, CollidersTakeTheShapeOfASprite)
{
    auto& renderer = A.Add<SpriteRenderer>();
    auto& polygon = A.Add<PolygonCollider>();
    auto& box = A.Add<BoxCollider>();
    SpriteShapeExtention::SetSpriteAndUpdateColliderShape(renderer, Picture);
    SpriteShapeExtention::UpdateShapeBySprite(box);
    EXPECT_TRUE(polygon.ContainsFlat({0.1f, 0.5f}));
    EXPECT_EQ(box.Center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(Vec2(box.Size), Vec2(2, 1));
    SpriteShapeExtention::SetSpriteAndUpdateColliderShape(renderer, nullptr);
    EXPECT_TRUE(polygon.Points.empty());
}

TEST_F(ToolkitNodes, TilesAreCopiedToTheMapInTheSamePlace)
{
    auto& source = C.Add<Tilemap>();
    // Cloned after the tilemap is added and before tiles are set, so the twin has an empty map at
    // the same path b/c.
    Node& twin = Top.Clone();
    auto& target = twin.Require<Tilemap>("b/c");
    source.SetTile({0, 0}, Picture);
    source.SetTile({2, 1}, Picture);
    target.SetTile({1, 0}, Picture);
    target.SetTile({9, 9}, Picture);
    // The source tiles span x 0 to 2 and y 0 to 1. Inside that area an empty source cell clears
    // the target, as at (1, 0); (9, 9) lies outside and stays.
    EXPECT_EQ(TilemapExtention::TryCloneTilemapInSameDepthHierarchy(Top, twin, true, false), 1);
    EXPECT_THAT((std::array{target.GetTile({2, 1}), target.GetTile({1, 0}), target.GetTile({9, 9})}),
                ElementsAre(Picture, nullptr, Picture));
    // The area is 3 by 2 cells, hence 6. With the last flag set, target tiles outside the area go
    // too.
    EXPECT_EQ(TilemapExtention::CloneFrom(target, source, true, true), 6);
    EXPECT_FALSE(target.GetTile({9, 9}));
}

}  // namespace
}  // namespace Velmora::Script::Utils
