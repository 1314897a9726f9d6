/*
 * Multiplies the field of view of the camera, the virtual camera or both on its node by how much
 * narrower the screen is than the design. `_widening` remembers the factor in force, so each
 * resize replaces the last one instead of adding to it.
 */
#include "core/visual/CameraFOVAdapter.h"

#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Node.h"

namespace Velmora {

VELMORA_COMPONENT(CameraFOVAdapter);

void CameraFOVAdapter::Describe(TypeBuilder<CameraFOVAdapter>& type)
{
    type.Field("DesignWidth", &CameraFOVAdapter::DesignWidth)
        .Field("DesignHeight", &CameraFOVAdapter::DesignHeight)
        .Field("EnableOnAwake", &CameraFOVAdapter::EnableOnAwake);
}

void CameraFOVAdapter::OnCreate()
{
    if (EnableOnAwake) {
        UpdateFOV();
        Screen::Get().Resized.Connect(this, &CameraFOVAdapter::UpdateFOV);
    }
}

void CameraFOVAdapter::UpdateFOV()
{
    const Vec2 screen = Screen::Size();
    const Vec2 design(DesignWidth, DesignHeight);
    // A 1080 by 2340 screen against 750 by 1334 gives about 1.22. A wider screen than the design's
    // gives less than 1 and is held at 1.
    const float widening = std::max(design.x / screen.x * screen.y / design.y, 1.0f);
    const float factor = widening / std::exchange(_widening, widening);
    if (Camera* camera = GetNode().Get<Camera>()) {
        camera->GetLens().FieldOfView *= factor;
    }
    if (VirtualCamera* camera = GetNode().Get<VirtualCamera>()) {
        camera->GetLens().FieldOfView *= factor;
    }
}

}  // namespace Velmora
