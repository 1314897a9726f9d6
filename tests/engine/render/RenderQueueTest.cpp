/*
 * Gathers the world into a render queue without drawing it, then looks at what was grouped, left
 * out and put in order. Opaque meshes are checked as instanced calls, and sprites by the x that
 * each was placed at, which serves as its name.
 */
#include "engine/render/frame/RenderQueue.h"

#include "engine/render/Props.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using namespace Props;

class RenderQueueTest : public EngineTest {
protected:
    RenderQueue Gather() const { return RenderQueue::Gather(World::Get().Roots(), _view); }

    SpriteRenderer& PlaceSprite(Vec3 position, int order = 0, Node* parent = nullptr)
    {
        auto& renderer = Place<SpriteRenderer>(position, parent);
        renderer.SetSprite(_square);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    /// The x of each sprite, in the order of drawing.
    std::vector<int> DrawnSprites() const
    {
        const RenderQueue queue = Gather();
        const std::vector<DrawVertex>& vertices = std::get<DrawList>(queue.SeeThrough.at(0)).Vertices();
        std::vector<int> places;
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // The first vertex of a sprite lies on its left edge, half a unit from the centre of
            // the one-unit square.
            places.push_back(RoundToInt(vertices[i].Position.x + 0.5f));
        }
        return places;
    }

    View _view{.Position = {0, 0, -30}};
    std::shared_ptr<Sprite> _square = Square();
};

TEST_F(RenderQueueTest, CopiesOfAMeshShareACallWhateverTheirColours)
{
    const auto cube = Cube();
    Place(Floor(), {});
    for (int i = 0; i < 10; ++i) {
        Place(cube, {i, 0, 0}).SetPropertyBlock(1, {.BaseColor = Color{0.1f * i, 0, 0, 1}});
    }
    // This cube is out of view, the next one only casts a shadow and the third is disabled, so
    // none of them may join the ten instances below.
    Place(cube, {500, 0, 0});
    Place(cube, {}).SetShadows(ShadowCasting::Only);
    Place(cube, {}).SetEnabled(false);

    const RenderQueue queue = Gather();
    ASSERT_EQ(queue.Opaque.size(), 3u);
    // The cube has two slots and so takes two calls. This one is the body, whose colour each cube
    // set for itself.
    ASSERT_EQ(queue.Opaque[1].Instances.size(), 10u);
    EXPECT_FLOAT_EQ(queue.Opaque[1].Instances[5].BaseColor.r, 0.5f);
    EXPECT_NE(queue.Opaque[2].State.Model, cube) << "the floor goes last";
    EXPECT_EQ(queue.Casters.size(), 12u);
}

TEST_F(RenderQueueTest, SortsByLayerThenOrderThenDistance)
{
    PlaceSprite({1, 0, 9}, -9).SetSortingLayer(SortingLayer::Foreground);
    PlaceSprite({2, 0, 9}, 1);
    PlaceSprite({3, 2, 0});
    PlaceSprite({4, 0, 5});
    // The group is sorted as one thing at its own place, and its children's orders of 100 and -100
    // count only inside it.
    Node& group = Place<SortingGroup>({0, 1, 2}).GetNode();
    PlaceSprite({5, 0, 0}, 100, &group);
    PlaceSprite({6, 0, 0}, -100, &group);
    PlaceSprite({7, 0, 0}).GetRect();  // The interface draws this one.

    // Among those of order 0 the farthest goes first: 4 at a depth of 5, the group at 2, then 3 at
    // 0.
    EXPECT_THAT(DrawnSprites(), testing::ElementsAre(4, 6, 5, 3, 2, 1));
    _view.SortAxis = Axis::Up;
    // Along the up axis the highest goes first: 3 at a height of 2, the group at 1, then 4 at 0.
    EXPECT_THAT(DrawnSprites(), testing::ElementsAre(3, 6, 5, 4, 2, 1));
}

}  // namespace
}  // namespace Velmora
