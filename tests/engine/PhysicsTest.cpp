/*
 * Places box and polygon colliders by hand and checks contacts, ray casts and flat point queries
 * against worked geometry. Contacts are observed through a Feeler on each box, whose count changes
 * only when a frame of one physics step has run.
 */
#include "engine/physics/Physics.h"
#include "engine/base/Time.h"
#include "engine/physics/PolygonCollider.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

class Feeler final : public Component {
public:
    // Contacts begun minus contacts ended. It returns to zero only if each begin is matched by one
    // end, and a begin repeated on a later step would push it too high.
    int Touching = 0;

private:
    void OnContactBegin(const Contact&) override { ++Touching; }
    void OnContactEnd(const Contact&) override { --Touching; }
};

class PhysicsTest : public EngineTest {
protected:
    static Node& Box(Vec3 position, std::string_view layer = "Default")
    {
        Node& node = Node::Create("box");
        node.SetPosition(position);
        node.SetLayer(Layer(layer));
        node.Add<BoxCollider>();
        node.Add<Feeler>();
        return node;
    }

    int ContactsAfterStep(Node& node)
    {
        RunFrame(Time::Step);
        return node.Get<Feeler>()->Touching;
    }
};

TEST_F(PhysicsTest, TellsBothPartiesWhenAContactBeginsAndEnds)
{
    Node& still = Box({0, 0, 0});
    Node& mover = Box({1, 0, 0});
    EXPECT_EQ(ContactsAfterStep(still), 0) << "they merely adjoin";

    // Turned by 45 degrees, a unit box reaches 0.707 from its center, so its corner lies at x =
    // 0.293, inside the other's face at 0.5.
    mover.SetEuler({0, 45, 0});
    EXPECT_EQ(ContactsAfterStep(still), 1) << "a corner reaches in";
    EXPECT_EQ(ContactsAfterStep(mover), 1);

    // The enclosing bounds still start at 0.293 on both axes, but the slanted side passes beyond
    // the corner at (0.5, 0.5): 0.5 + 0.5 is more than 0.707.
    mover.SetPosition({1, 0, 1});
    EXPECT_EQ(ContactsAfterStep(mover), 0) << "only their enclosing bounds overlap";

    mover.SetPosition({0.5f, 0, 0});
    EXPECT_EQ(ContactsAfterStep(still), 1);
    mover.DestroyNow();
    EXPECT_EQ(ContactsAfterStep(still), 0);
}

TEST_F(PhysicsTest, CastsRaysAtTheNearestBoxOfALayer)
{
    Box({0, 0, 9}, "Car");
    Node& near = Box({0, 0, 5}, "Car");
    Box({0, 0, 2});
    Box({0, 0, -3}, "Car");

    // The box at 2 is on another layer, the one at -3 is behind, and the one at 9 is farther
    // though created first. The near face is at 5 - 0.5 = 4.5, out of reach of the length 4 below.
    const auto hit = Physics::Raycast({}, 100, Layer("Car"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &near);
    EXPECT_EQ(hit->Point, Vec3(0, 0, 4.5f));
    EXPECT_FALSE(Physics::Raycast({}, 4, Layer("Car")));
}

TEST_F(PhysicsTest, TestsPointsAgainstAConcaveOutline)
{
    Node& node = Node::Create("corner");
    node.SetPosition({10, 0, 7});
    auto& outline = node.Add<PolygonCollider>();
    outline.Points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};

    // Flat points are x and y, so the node's z of 7 plays no part. Relative to the node, (0.5, 3)
    // is in the upright arm of the L and (3, 2) in its notch, nearest to the edge y = 1.
    EXPECT_EQ(Physics::OverlapFlatPoint({10.5f, 3}, LayerMask::All()), &outline);
    EXPECT_EQ(Physics::OverlapFlatPoint({13, 2}, LayerMask::All()), nullptr);
    EXPECT_EQ(outline.ClosestFlatPoint({13, 2}), Vec2(13, 1));
}

}  // namespace
}  // namespace Velmora
