/*
 * Tracks the enabled cameras and converts points between world, viewport and screen. The
 * conversions build a new `View` from the node's current position and rotation, so a moved node or
 * changed lens counts at once.
 */
#include "engine/render/Camera.h"

#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/render/EnabledList.h"

namespace Velmora {
namespace {

EnabledList<Camera> s_cameras;

}  // namespace

VELMORA_COMPONENT(Camera);

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("Lens", &Camera::_lens)
        .Field("Background", &Camera::_background)
        .Field("SortAxis", &Camera::_sortAxis)
        .Field("Main", &Camera::_isMain);
}

Camera* Camera::Main()
{
    // The rank is a bool and ties go to the later one: of A (main), B (not) and C (main), C wins.
    // If none is marked, the last enabled camera is returned, and with none enabled, null.
    return s_cameras.Best(&Camera::_isMain);
}

float Camera::Aspect() const
{
    return Screen::Aspect();
}

View Camera::GetView() const
{
    return {GetNode().Position(), GetNode().Rotation(), _lens, Aspect(), _background.WithAlpha(1.0f), _sortAxis};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    return GetView().WorldToViewport(point);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    return GetView().ViewportToWorld(point);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    // The 1 leaves z alone: on a screen of 800 by 600, (0.5, 0.5, 4) becomes (400, 300, 4).
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1.0f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1.0f));
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    return GetView().RayThrough(point / Screen::Size());
}

void Camera::OnEnable()
{
    s_cameras.Add(*this);
}

void Camera::OnDisable()
{
    s_cameras.Remove(*this);
}

}  // namespace Velmora
