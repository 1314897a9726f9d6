/*
 * Checks cameras by numbers rather than by pictures: projection and its inverse, the choice of the
 * main camera, blends between virtual shots, and positions along a dolly path. Expected values are
 * worked out by hand, so they depend on the exact sizes, times and distances set in each test.
 */
#include "engine/input/Screen.h"
#include "engine/render/Props.h"
#include "engine/render/cameras/CameraBlender.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

using namespace Props;
using CameraTest = EngineTest;

TEST_F(CameraTest, PicksWhereItDraws)
{
    auto& camera = Place<Camera>({14, 54, -50});
    camera.GetNode().SetEuler({48.15f, -15.55f, 4.02f});
    camera.SetLensShift({-0.02f, 0.05f});
    const Vec3 point(3, 1, -2);
    for (const bool isOrthographic : {false, true}) {
        camera.GetLens().Orthographic = isOrthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.GetView().WorldToClip() * Vec4(point, 1);
        // The depth is compared with itself, so this line checks x and y alone. The way back
        // through ScreenToWorldPoint covers the depth.
        EXPECT_THAT(onScreen, IsNear({(Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), onScreen.z}));
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Holds only if the ray's direction has unit length, since At is given a distance in world
        // units.
        EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, ShiftingTheLensUpMovesThePictureDown)
{
    auto& camera = Place<Camera>({0, 0, -10});
    camera.SetFieldOfView(90);
    camera.SetLensShift({0, 0.05f});
    // With a field of view of 90 degrees, half the picture is 10 high at a depth of 10. A height
    // of 5 is thus at 0.75, and the shift takes off 0.05.
    EXPECT_THAT(camera.WorldToViewportPoint({0, 5, 0}), IsNear({0.5f, 0.7f, 10}));
}

TEST_F(CameraTest, TheMainOneIsTheLatestThatIsEnabled)
{
    auto& first = Place<Camera>({});
    auto& second = Place<Camera>({});
    EXPECT_EQ(Camera::Main(), &second);
    second.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.GetNode().DestroyNow();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, BlendsBetweenShotsInEachStyle)
{
    auto& camera = Place<Camera>({});
    auto& blender = camera.GetNode().Add<CameraBlender>();
    Place<VirtualCamera>({0, 0, 0}).GetLens().FieldOfView = 20;
    for (const auto& [style, share] :
         {std::pair{BlendStyle::Cut, 1.0f}, {BlendStyle::Linear, 0.25f}, {BlendStyle::EaseInOut, 0.15625f}}) {
        // Lets the blend back from the previous round finish, so that each round starts at the
        // origin with a field of view of 20.
        RunFor(1.1);
        blender.SetDefaultBlend({style, 1});
        auto& next = Place<VirtualCamera>({8, 0, 0});
        next.GetLens().FieldOfView = 60;
        RunFor(0.25);
        EXPECT_THAT(camera.GetNode().Position(), IsNear({8 * share, 0, 0})) << NameOf(style);
        EXPECT_NEAR(camera.FieldOfView(), 20 + 40 * share, 0.01f);

        // Going back in the middle of a blend starts from where the camera is.
        next.GetNode().SetActive(false);
        blender.SetDefaultBlend({BlendStyle::Linear, 1});
        // Half of a linear blend from 8 * share to 0 leaves 4 * share.
        RunFor(0.5);
        EXPECT_THAT(camera.GetNode().Position(), IsNear({4 * share, 0, 0})) << NameOf(style);
    }
}

TEST_F(CameraTest, APathIsMeasuredByWaypointOrByLength)
{
    auto& path = Place<DollyPath>({0, 5, 0});
    path.SetWaypoints({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path.Length(), 10, 0.01f);
    EXPECT_THAT(path.PointAt(1, PositionUnits::PathUnits), IsNear({4, 5, 0}));
    EXPECT_THAT(path.PointAt(7, PositionUnits::Distance), IsNear({7, 5, 0}));
    // Positions past the end of an open path stop there, while the closed path below wraps, so
    // that -1 is its last waypoint.
    EXPECT_THAT(path.PointAt(1.5f, PositionUnits::Normalized), IsNear({10, 5, 0}));

    auto& shot = Place<VirtualCamera>({});
    shot.SetDolly(TrackedDolly{path, 0.5f, PositionUnits::Normalized});
    EXPECT_THAT(shot.Shot().Position, IsNear({5, 5, 0}));

    path.SetWaypoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, true);
    EXPECT_THAT(path.PointAt(-1, PositionUnits::PathUnits), IsNear({4, 5, 4}));
    path.SetWaypoints({});
    // Without waypoints the path is just the place of its node.
    EXPECT_THAT(path.PointAt(1, PositionUnits::Distance), IsNear({0, 5, 0}));
}

}  // namespace
}  // namespace Velmora
