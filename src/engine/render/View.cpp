/*
 * Converts points between the world, the eye's space and the viewport, with `Optics` giving the
 * visible window at each depth.
 */
#include "engine/render/View.h"

namespace Velmora {

Mat4 View::WorldToView() const
{
    // The conjugate of a unit quaternion is its inverse, so `Rotation` must stay normalized.
    const Quat inverse = glm::conjugate(Rotation);
    return ComposeMatrix(inverse * -Position, inverse, Vec3(1.0f));
}

Vec3 View::WorldToViewport(Vec3 point) const
{
    const Vec3 local = glm::conjugate(Rotation) * (point - Position);
    const Rect window = Optics.Window(Aspect, local.z);
    // Without height there is nothing to divide by, so such a point maps to zero.
    if (window.Height == 0.0f) {
        return Vec3(0.0f);
    }
    return {(Vec2(local) - window.Min()) / window.Size(), local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const
{
    const Rect window = Optics.Window(Aspect, point.z);
    return Position + Rotation * Vec3(window.Min() + Vec2(point) * window.Size(), point.z);
}

Ray View::RayThrough(Vec2 viewportPoint) const
{
    const Vec3 origin = ViewportToWorld({viewportPoint, Optics.Near});
    return {origin, Normalized(ViewportToWorld({viewportPoint, Optics.Far}) - origin)};
}

}  // namespace Velmora
