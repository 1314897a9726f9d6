/*
 * Checks the geometry of a lot of six by eight cells: where things stand, which side of the road a
 * point belongs to and how far apart two points on the road are. North is towards positive z.
 */
#include "game/lot/Metrics.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

Metrics SixByEight()
{
    return Metrics(Puzzle{.Width = 6, .Height = 8});
}

TEST(Metrics, CentresTheLotOnTheOrigin)
{
    const Metrics metrics = SixByEight();
    EXPECT_EQ(metrics.ParkRect(), (Rect{-4, -5, 8, 10}));
    EXPECT_EQ(metrics.RoadCenterRect(), (Rect{-5.5f, -6.5f, 11, 13}));
    EXPECT_EQ(metrics.GetSouthScenePos(), -8);

    // Cells are one unit wide and start at x -3 and z -4. The car of 2 by 4 at cell 2,1 covers x
    // -1 to 1 and z -3 to 1, so its centre is 0, -1.
    const std::pair<Vec3, Vec3> places[] = {
        {metrics.GetExitPosition(), {-4, 0, 11}},
        {metrics.GetCarPosition({CarType::Car2_4, Orientation::North, {2, 1}}), {0, 0, -1}},
        {metrics.GetCarPosition({CarType::Car2_3, Orientation::West, {2, 1}}), {0.5f, 0, -2}},
        {metrics.GetObstaclesPos({5, 0}), {2.5f, 0, -3.5f}},
        {metrics.GetNorthWallPosition(2), {-0.5f, 0, 4.8f}},
        {metrics.GetSouthWallPosition(2), {-0.5f, 0, -4.8f}},
        {metrics.GetWestWallPosition(0), {-3.8f, 0, -3.5f}},
        {metrics.GetEastWallPosition(0), {3.8f, 0, -3.5f}}};
    for (const auto& [got, expected] : places) {
        EXPECT_TRUE(NearlyEqual(got, expected))
            << got.x << ", " << got.z << " for " << expected.x << ", " << expected.z;
    }
}

TEST(Metrics, GivesEachCornerToTheSideThatLeadsIntoIt)
{
    using enum RoadSegment;
    for (const auto& [x, z, side] :
         {std::tuple{5, 6, North}, {5, -6, East}, {-5, -6, South}, {-5, 6, West}, {4, 0, NotOnRoad}}) {
        EXPECT_EQ(SixByEight().GetRoadSegment(Vec3(x, 0, z)), side) << x << ", " << z;
    }
}

TEST(Metrics, MeasuresTheRoadOneWayWithItsCornersCut)
{
    const Metrics metrics = SixByEight();
    const Vec3 north(0, 0, 6.5f);
    const Vec3 east(5.5f, 0, 0);
    // 6.5 up the east side and 5.5 along the north make 12, less 1.5 for the one corner passed.
    EXPECT_FLOAT_EQ(metrics.GetRoadPointsDistance(east, north), 10.5f);
    // This way round passes the south and east sides and three corners: 36 - 4.5 = 31.5.
    EXPECT_FLOAT_EQ(metrics.GetRoadPointsDistance({-5.5f, 0, 0}, north), 5.5f + 13 + 11 + 6.5f - 3 * 1.5f);
    EXPECT_FLOAT_EQ(metrics.GetRoadPointsDistance({-2, 0, 6.5f}, north), 2);
    // The order of the arguments matters: the same two points swapped give -1.
    EXPECT_EQ(metrics.GetRoadPointsDistance(north, east), -1);
    EXPECT_EQ(metrics.GetRoadPointsDistance(east, Vec3(0)), Metrics::Unreachable);
}

}  // namespace
}  // namespace Velmora
