/*
 * Builds meshes from short YAML recipes and checks their geometry: volume, direction of faces,
 * bounds, counts, slots and blend shapes. Build turns a recipe into mesh data, and ForEachTriangle
 * walks the index list for both the volume and the comparison of normals. The expected volumes and
 * bounds follow from the shapes themselves, so a different division into triangles passes those
 * tests, while the tests that count indices pin the division down.
 */
#include "content/model/ModelRecipe.h"

#include "content/source/Yaml.h"

#include <gmock/gmock.h>

namespace Velmora::Content {
namespace {

MeshData Build(std::string_view recipe)
{
    // The made-up file name gives faults a place to show, such as yaml:3.
    return BuildModel(ParseYaml(recipe, Location::In("Test.model.yaml")));
}

template <class Visit>
void ForEachTriangle(const MeshData& mesh, Visit visit)
{
    // Relies on the number of indices being a multiple of three.
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        visit(mesh.Vertices[mesh.Indices[i]], mesh.Vertices[mesh.Indices[i + 1]], mesh.Vertices[mesh.Indices[i + 2]]);
    }
}

/// Right only for a surface that is closed and looks outwards everywhere. The odd origin makes any hole count.
float VolumeOf(const MeshData& mesh)
{
    const Vec3 origin(3, -5, 7);
    float volume = 0;
    ForEachTriangle(mesh, [&](const auto& a, const auto& b, const auto& c) {
        // The signed volume of the tetrahedron from the origin to this triangle. Triangles that
        // look away from the origin add and those that look towards it subtract, so what lies
        // outside the solid cancels out.
        volume += glm::dot(a.Position - origin, glm::cross(b.Position - origin, c.Position - origin)) / 6;
    });
    return volume;
}

TEST(ModelRecipe, MakesClosedSolidsThatFaceOutwards)
{
    // A bevel of half the edge turns the box of 2 into a ball of radius 1. Tapering to 0 makes a
    // pyramid, 27 / 3 = 9, and the shear changes nothing. Two mirrors and three turns make 12
    // boxes. The ends of a turned profile are closed towards the axis: a cylinder of 8 Pi less a
    // hole of Pi leaves 7 Pi. Four sides make the cylinder a square prism with a base of 2.
    const std::pair<const char*, float> volumes[] = {
        {"box: [1, 2, 3]", 6},
        {"{box: 2, bevel: 1, bevelSteps: 16}", 4 * Pi / 3},
        {"{box: 3, taper: 0, shear: [1, 0]}", 9},
        {"{box: 1, at: [2, 0, 2], mirror: [x, z], around: 3}", 12},
        {"{box: 2, divide: 0.5, stripes: {colors: ['#f00', '#fff'], count: 3}}", 8},
        {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2, axis: x}", 10},
        {"{extrude: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], depth: 1, bevel: 0.1}", 2.923f},
        {"gable: [2, 1, 3]", 3},
        {"{wedge: [2, 1, 3], axis: z}", 3},
        {"{turn: [[1, 1], [1, 2], [2, 2], [2, 0]], sides: 64}", 7 * Pi},
        {"{cylinder: [1, 2], sides: 64, axis: z}", 2 * Pi},
        {"{cone: [1, 3], sides: 64}", Pi},
        {"{detail: 8, parts: [{ball: 1}, {cylinder: [1, 1], sides: 4}]}", 4 * Pi / 3 + 2},
        {"{ball: [1, 2, 3], sides: 64}", 8 * Pi},
        {"{torus: [2, 0.5], sides: 48, steps: 64, axis: x}", Pi * Pi},
        {"{tube: [[0, 0, 0], [0, -2, 0], [2, -2, 0], [2, -2, 2]], radius: 0.5, sides: 64}", 1.5f * Pi},
    };
    for (const auto& [recipe, volume] : volumes) {
        SCOPED_TRACE(recipe);
        const MeshData mesh = Build(recipe);
        // One percent allows for round shapes being built from flat sides; a circle of 64 sides
        // lacks about 0.16 percent of its area.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.01f);
        float leastAgreement = 1;
        ForEachTriangle(mesh, [&](const auto& a, const auto& b, const auto& c) {
            const Vec3 front = glm::normalize(glm::cross(b.Position - a.Position, c.Position - a.Position));
            leastAgreement = std::min({leastAgreement, glm::dot(front, a.Normal), glm::dot(front, c.Normal)});
        });
        // Above 0.5 a stored normal is less than 60 degrees from the flat of its triangle. Smooth
        // shading needs some of that room, but a reversed normal would be negative.
        EXPECT_GT(leastAgreement, 0.5f);
    }
}

TEST(ModelRecipe, PlacesShapesAsDocumented)
{
    // Shapes stand on y = 0 unless centred. In the last case the inner box spans 1.5 to 2.5 in z;
    // the turn carries that to x, the scale makes it 3 to 5, and only then is the whole raised by
    // 1, so the offset is not doubled.
    const std::tuple<const char*, Vec3, Vec3> boxes[] = {
        {"box: [2, 1, 4]", {-1, 0, -2}, {1, 1, 2}},
        {"{box: 2, center: true, crop: {y: [0, 9]}}", {-1, 0, -1}, {1, 1, 1}},
        {"{extrude: [[0, 0], [3, 0], [3, 1]], depth: 2, axis: x}", {-1, 0, 0}, {1, 1, 3}},
        {"{polygon: [[0, 0], [3, 0], [3, 1]], facing: south}", {0, 0, 0}, {3, 1, 0}},
        {"{polygon: [[0, 0], [3, 0], [3, 1]], facing: east}", {0, 0, 0}, {0, 1, 3}},
        {"{parts: [{box: 1, at: [0, 0, 2]}], rotate: 90, scale: 2, at: [0, 1, 0]}", {3, 1, -1}, {5, 3, 1}},
    };
    for (const auto& [recipe, min, max] : boxes) {
        const Bounds bounds = Mesh(Build(recipe)).LocalBounds();
        EXPECT_TRUE(NearlyEqual(bounds.Min, min) && NearlyEqual(bounds.Max, max)) << recipe;
    }
}

TEST(ModelRecipe, ShadesABevelRoundWithoutSpendingVerticesOnIt)
{
    const MeshData mesh = Build("{box: [1, 2, 3], bevel: 0.1}");
    // Two triangles for each of 6 sides and 12 edges and one for each of 8 corners: 12 + 24 + 8 =
    // 44. The bevel reuses the 4 vertices of each side, which leaves 24.
    EXPECT_EQ(mesh.Indices.size(), 44u * 3);
    EXPECT_EQ(mesh.Vertices.size(), 24u);
    for (const MeshVertex& vertex : mesh.Vertices) {
        const Vec3 size = glm::abs(vertex.Normal);
        // The parts of a unit vector add up to 1 only along an axis. A normal halfway between two
        // sides would give about 1.41.
        EXPECT_NEAR(size.x + size.y + size.z, 1, 1e-4) << "every normal is that of a flat side";
    }
}

TEST(ModelRecipe, SortsFacesIntoSlots)
{
    // Hiding the bottom also takes away the bevel around it. Of the box, body keeps 2 triangles on
    // top, 16 on edges and 4 at corners; the plane's 2 make 24. The coloured sides, 8 triangles,
    // go to the other slot.
    const MeshData mesh = Build(R"(
slots: {body: {gloss: 0.5}}
slot: body
parts:
  - {box: 1, bevel: 0.1, hide: bottom, faces: {sides: '#00f'}}
  - {plane: 1, slots: {body: {gloss: 1}}}
)");
    ASSERT_EQ(mesh.Slots.size(), 2u);
    // Found by name, so that the test does not depend on the order of the slots.
    const MeshSlot& body = mesh.Slots[0].Name == "body" ? mesh.Slots[0] : mesh.Slots[1];
    const MeshSlot& plain = mesh.Slots[0].Name == "body" ? mesh.Slots[1] : mesh.Slots[0];
    // The outer setting of a slot wins over the gloss of 1 that the plane gives for the same name.
    EXPECT_EQ(body.Gloss, 0.5f);
    EXPECT_EQ(body.IndexCount, 24u * 3);
    EXPECT_EQ(plain.IndexCount, 8u * 3);
    EXPECT_EQ(mesh.Vertices[mesh.Indices[body.FirstIndex]].Tint, PackedColor{});
    EXPECT_EQ(mesh.Vertices[mesh.Indices[plain.FirstIndex]].Tint, (PackedColor{0, 0, 255, 255}));
}

TEST(ModelRecipe, DentsOnlyWhatIsNearAndTiltsItsNormals)
{
    const MeshData mesh = Build("{plane: 4, divide: 1, blendShapes: {Hit: {at: 0, radius: 2, push: [0, -1, 0]}}}");
    const auto changeAt = [&](Vec3 point) {
        const auto found = std::find_if(mesh.Vertices.begin(), mesh.Vertices.end(),
                                        [&](const MeshVertex& vertex) { return NearlyEqual(vertex.Position, point); });
        // If no vertex lies at the point, the index equals the number of vertices and the checked
        // access below throws.
        const auto index = static_cast<std::size_t>(found - mesh.Vertices.begin());
        return std::pair(mesh.BlendShapes.at(0).Positions.at(index), mesh.BlendShapes[0].Normals.at(index));
    };
    EXPECT_FLOAT_EQ(changeAt({0, 0, 0}).first.y, -1);
    // This corner is about 2.83 from the centre, beyond the radius of 2.
    EXPECT_FLOAT_EQ(changeAt({2, 0, 2}).first.y, 0);
    // Beside the dent the surface falls towards the centre, so the normal leans that way, towards
    // negative x.
    EXPECT_LT(changeAt({1, 0, 0}).second.x, -0.3f);
}

TEST(ModelRecipe, TellsWhereARecipeIsWrong)
{
    const std::pair<const char*, const char*> faults[] = {
        {"parts:\n  - box: 1\n  - cylindre: [1, 2]", "yaml:3"},
        {"{ball: 1, bevel: 0.1}", "bevel"},
        {"box: [1, 0, 1]", "above 0"},
        {"{box: 1, hide: back}", "back"},
        {"{extrude: [[0, 0], [2, 2], [2, 0], [0, 1]], depth: 1}", "crosses itself"},
        {"{tube: [[0, 0, 0], [0, 0, 0]], radius: 1}", "stands still"},
        {"{box: 1, divide: 0}", "too finely"},
    };
    for (const auto& fault : faults) {
        // The build is wrapped in a lambda because the matcher has to make the call itself to
        // catch what it throws.
        EXPECT_THAT([&] { Build(fault.first); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace Velmora::Content
