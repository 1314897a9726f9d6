/*
 * Builds the road and lane line meshes from lot metrics and checks them by their area on the
 * ground. A gap, an overlap or a flipped triangle changes that sum, so one number covers the shape
 * and the winding together.
 */
#include "game/lot/Metrics.h"
#include "game/lot/ParkLine.h"
#include "game/lot/Road.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

/// Only triangles that face up count, and those that face down count against it.
float AreaOf(const MeshData& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
        area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
    }
    return area;
}

TEST(LotMeshes, TheRoadRingsTheCarParkWithoutGaps)
{
    Metrics metrics(Puzzle{.Width = 6, .Height = 8});
    metrics.VisibleRect = {0, 0, 1, 29.5f};
    const MeshData road = Road::CreateRoadMesh(metrics);

    ASSERT_EQ(road.Vertices.size(), 100u);
    EXPECT_EQ(road.Indices.size(), 270u);
    for (const auto& [vertex, x, z] :
         {std::tuple{0, -4, 26}, {23, -4, -8}, {27, 4, -8}, {47, 7, -5}, {71, 4, 8}, {72, -1, 8}, {99, -1, 5}}) {
        EXPECT_TRUE(NearlyEqual(road.Vertices[vertex].Position, Vec3(x, 0, z))) << "vertex " << vertex;
    }
    // Five straights of 72 in all, 3 wide, give 216. The rounded corners together make one full
    // circle of radius 3, about 28.3 more.
    const float straights = 31 + 8 + 10 + 5 + 18;
    EXPECT_NEAR(AreaOf(road), 3 * straights + Pi * 3 * 3, 0.1);
}

TEST(LotMeshes, LaneLinesNeedRoom)
{
    // The strips follow (rows - 1) / 4 rounded down: 8 rows give 1 and 9 give 2.
    for (const auto& [rows, strips] : {std::pair{4, 0}, {5, 1}, {8, 1}, {9, 2}}) {
        EXPECT_FLOAT_EQ(AreaOf(ParkLine::CreateGroundMesh(Metrics(Puzzle{.Width = 7, .Height = rows}))),
                        strips * 7 * 4.5f);
    }
}

}  // namespace
}  // namespace Velmora
