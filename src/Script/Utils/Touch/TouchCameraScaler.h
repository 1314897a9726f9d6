// Zooms a camera by pinching: its orthographic size or its field of view, clamped and damped.
#pragma once

#include "Script/Utils/Touch/DampingMoveCtl.h"

namespace Velmora::Script::Utils {

class TouchCameraScaler final : public Component {
public:
    static void Describe(TypeBuilder<TouchCameraScaler>& type);

    float GetClampedVal(float zoom) const { return IsClamp ? std::max(ClampMin, std::min(zoom, ClampMax)) : zoom; }
    /// On the virtual camera of `CameraNode`, else on its camera, else on the main one.
    void SetZoom(float zoom);

    FingerFilter Use;
    /// This node, unless authored.
    Ref<Node> CameraNode;
    /// The zoom that it is heading for.
    float ZoomSet = 5;
    float Damping = Damping_Instant;
    bool IsClamp = false;
    float ClampMin = 3;
    float ClampMax = 30;
    /// Not supported: a pinch then throws `std::logic_error`.
    bool IsZoomBasedOnFingerCenter = false;

private:
    void OnStart() override { _currentZoom = ZoomSet; }
    /// Not a late hook, since those are when the camera takes the lens over.
    void OnUpdate() override;

    float _currentZoom = 0;
};

}  // namespace Velmora::Script::Utils
