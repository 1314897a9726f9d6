/*
 * Turns the pinch ratio of the chosen fingers into a goal, ZoomSet, then eases _currentZoom toward
 * it and writes that to a lens on each update. Code that changes ZoomSet gets the same easing,
 * whereas a direct SetZoom call lasts only until the next update.
 */
#include "Script/Utils/Touch/TouchCameraScaler.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(TouchCameraScaler);

namespace {

Lens* FindLens(const Node& node)
{
    if (auto* shot = node.Get<VirtualCamera>()) {
        return &shot->GetLens();
    }
    Camera* camera = node.Get<Camera>() ? node.Get<Camera>() : Camera::Main();
    // Null when neither the node nor the scene offers a camera; SetZoom then does nothing.
    return camera ? &camera->GetLens() : nullptr;
}

}  // namespace

void TouchCameraScaler::Describe(TypeBuilder<TouchCameraScaler>& type)
{
    type.Field("Camera", &TouchCameraScaler::CameraNode)
        .Field("ZoomSet", &TouchCameraScaler::ZoomSet)
        .Field("Damping", &TouchCameraScaler::Damping)
        .Field("IsClamp", &TouchCameraScaler::IsClamp)
        .Field("ClampMin", &TouchCameraScaler::ClampMin)
        .Field("ClampMax", &TouchCameraScaler::ClampMax)
        .Field("IsZoomBasedOnFingerCenter", &TouchCameraScaler::IsZoomBasedOnFingerCenter);
}

void TouchCameraScaler::SetZoom(float zoom)
{
    if (Lens* lens = FindLens(CameraNode ? *CameraNode : GetNode())) {
        (lens->Orthographic ? lens->OrthographicSize : lens->FieldOfView) = zoom;
    }
}

void TouchCameraScaler::OnUpdate()
{
    const float ratio = Gestures::PinchRatio(Use.UpdateAndGetFingers());
    // Clamped before the ratio as well as after. With limits of 3 and 30, a ZoomSet of 50 first
    // becomes 30, so a ratio of 0.5 gives 15 and not 25.
    ZoomSet = GetClampedVal(GetClampedVal(ZoomSet) * ratio);
    if (ratio != 1 && IsZoomBasedOnFingerCenter) {
        throw std::logic_error("not implement for present");
    }
    _currentZoom = Lerp(_currentZoom, ZoomSet, DampingFactor(Damping));
    SetZoom(_currentZoom);
}

}  // namespace Velmora::Script::Utils
