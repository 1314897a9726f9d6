/*
 * Covers the mesh data on its way into a renderer: reading and checking bytes, materials shared or
 * owned, and blend shapes. The tests start from the cube of the props, which has 20 vertices, the
 * slots "roof" and "body", and its top at a height of 1.
 */
#include "engine/render/Props.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using namespace Props;
using MeshTest = EngineTest;

constexpr Color Red{1, 0, 0, 1};

TEST_F(MeshTest, ReadsItsOwnBytesAndRefusesDamagedOnes)
{
    MeshData data = CubeData();
    data.Slots[1].BaseColor = Red;
    const std::vector<std::uint8_t> bytes = data.ToBytes();
    const Mesh mesh(MeshData::FromBytes(bytes));
    EXPECT_EQ(mesh.Materials()[1]->Name(), "body");
    EXPECT_EQ(mesh.Materials()[1]->BaseColor, Red);
    EXPECT_THAT(mesh.LocalBounds().Max, IsNear({0.5f, 1, 0.5f}));

    // Every seventh length is tried, from no bytes at all, and each cut must be noticed.
    for (std::size_t size = 0; size < bytes.size(); size += 7) {
        EXPECT_THROW(MeshData::FromBytes(std::span(bytes).first(size)), ContentError) << size;
    }
    // With 20 vertices the highest valid index is 19. The Mesh constructor has to catch this, as
    // no bytes are read here.
    data.Indices.back() = 1000;
    EXPECT_THROW(Mesh{data}, ContentError);
}

TEST_F(MeshTest, AnOwnMaterialLeavesOtherRenderersAlone)
{
    const auto cube = Cube();
    auto& painted = Place(cube, {});
    const auto& other = Place(cube, {});
    painted.OwnMaterial(1)->SetColor(PropertyToId("_Color"), Red);
    // The second call must return the same copy, or the red set through the first would be lost.
    painted.OwnMaterial(1)->Gloss = 1;
    EXPECT_EQ(painted.DrawnMaterial(1).BaseColor, Red);
    EXPECT_EQ(other.DrawnMaterial(1).BaseColor, Color::White());

    // Setting shared materials drops the renderer's own copy, so the next one starts from white
    // again.
    painted.SetSharedMaterials(cube->Materials());
    EXPECT_EQ(painted.OwnMaterial(1)->BaseColor, Color::White());
}

TEST_F(MeshTest, BlendShapesMoveOneRenderersVertices)
{
    MeshData data = CubeData();
    data.BlendShapes = {{"Lift", std::vector(data.Vertices.size(), Vec3(0, 2, 0)), {}}};
    auto& renderer = Place(std::make_shared<Mesh>(data), {});
    // Weights are percentages: 50 adds half of the shape's 2 units to the top at 1, which gives 2.
    for (const auto& [weight, top] : {std::pair{50.0f, 2.0f}, {100.0f, 3.0f}, {0.0f, 1.0f}}) {
        renderer.SetBlendShapeWeight(0, weight);
        EXPECT_NEAR(renderer.WorldBounds().Max.y, top, 1e-4f);
    }
}

}  // namespace
}  // namespace Velmora
