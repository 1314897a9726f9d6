/*
 * Drives a camera by touch and checks where its picture ends up. Touches move or zoom the shot on
 * which the dragger and the scaler sit, and the blender carries that view over to the real camera,
 * which is what the tests read.
 */
#include "Script/Utils/Touch/TouchCameraScaler.h"
#include "Script/Utils/Touch/TouchColliderConstrain.h"
#include "Script/Utils/Touch/TouchDragger.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/ui/Image.h"
#include "support/InterfaceTest.h"

namespace Velmora::Script::Utils {
namespace {

/// A camera that follows a shot in which a unit is 100 pixels.
class TouchCamera : public InterfaceTest {
protected:
    TouchCamera()
    {
        Eye.GetNode().Add<CameraBlender>();
        Shot.SetPosition({0, 0, -10});
        // The size is half the height: 13.34 units at 100 pixels each make 1334 pixels.
        Shot.Add<VirtualCamera>().GetLens() = {.Orthographic = true, .OrthographicSize = 6.67f};
        RunFrame();
    }

    float CameraX() const { return Eye.GetNode().Position().x; }

    Camera& Eye = Node::Create("Camera").Add<Camera>();
    Node& Shot = Node::Create("Shot");
    TouchDragger& Dragger = Shot.Add<TouchDragger>();
};

TEST_F(TouchCamera, TheSceneFollowsTheFingerInTheSameFrameAndGlidesBackWithinBounds)
{
    auto& bounds = Node::Create("Bounds").Add<PolygonCollider>();
    bounds.Points = {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}};
    Dragger.SetColliderConstrain2D(bounds);
    Shot.Get<TouchColliderConstrain>()->DampingSetting.Damping = 10;

    Press({600, 600});
    MoveTo({500, 600});
    EXPECT_NEAR(CameraX(), 1, 0.001f);
    MoveTo({200, 600});
    EXPECT_NEAR(CameraX(), 4, 0.001f);
    Lift({200, 600});
    // The bounds leave the camera alone while the finger is down and pull it back on release. It
    // is 2 units beyond the edge at x = 2, and with damping 10 one frame of 1/60 s covers 1 -
    // exp(-10/60) = 0.1535 of that.
    EXPECT_NEAR(CameraX(), 4 - 2 * 0.1535f, 0.001f);
    RunFor(1);
    EXPECT_NEAR(CameraX(), 2, 0.001f);
}

TEST_F(TouchCamera, NothingPansFromTheInterfaceOrWhileDisabled)
{
    Place<Image>({0, 0, 200, 200}).SetHitTarget(true);
    Press({100, 100});
    MoveTo({500, 600});
    Lift({500, 600});
    Dragger.SetEnabled(false);
    Press({600, 600});
    MoveTo({500, 600});
    EXPECT_EQ(CameraX(), 0);
}

TEST_F(TouchCamera, SpreadingTheFingersZoomsInAsFarAsTheClamp)
{
    auto& scaler = Shot.Add<TouchCameraScaler>();
    scaler.ZoomSet = 10;
    scaler.IsClamp = true;
    Press({100, 600});
    Send(Platform::TouchEvent{1, Platform::TouchAction::Down, {200, 600}});
    Send(Platform::TouchEvent{1, Platform::TouchAction::Move, {300, 600}});
    // The gap between the fingers doubles from 100 to 200 pixels, which halves 10 to 5. A gap of
    // 600 would go lower still, so there the clamp decides.
    EXPECT_FLOAT_EQ(Eye.OrthographicSize(), 5);
    Send(Platform::TouchEvent{1, Platform::TouchAction::Move, {700, 600}});
    EXPECT_FLOAT_EQ(Eye.OrthographicSize(), scaler.ClampMin);
}

}  // namespace
}  // namespace Velmora::Script::Utils
