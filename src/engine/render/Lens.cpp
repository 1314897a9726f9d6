/*
 * Turns a lens into a projection matrix and the rectangle it sees at a distance. The matrix is
 * built from that rectangle on the near plane, so both agree on size and shift.
 */
#include "engine/render/Lens.h"

#include "engine/reflect/Describe.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Velmora {

void Lens::Describe(TypeBuilder<Lens>& type)
{
    type.Field("Orthographic", &Lens::Orthographic)
        .Field("FieldOfView", &Lens::FieldOfView)
        .Field("OrthographicSize", &Lens::OrthographicSize)
        .Field("Near", &Lens::Near)
        .Field("Far", &Lens::Far)
        .Field("Shift", &Lens::Shift);
}

Mat4 Lens::Projection(float aspect) const
{
    const Rect view = Window(aspect, Near);
    // In perspective, w becomes the view's z. Depth comes out as -1 at `Near` and 1 at `Far`,
    // which must therefore differ.
    return Orthographic
               ? glm::orthoLH_NO(view.XMin(), view.XMax(), view.YMin(), view.YMax(), Near, Far)
               : Mat4({2.0f * Near / view.Width, 0.0f, 0.0f, 0.0f}, {0.0f, 2.0f * Near / view.Height, 0.0f, 0.0f},
                      {-2.0f * Shift, (Far + Near) / (Far - Near), 1.0f},
                      {0.0f, 0.0f, -2.0f * Far * Near / (Far - Near), 0.0f});
}

Rect Lens::Window(float aspect, float distance) const
{
    const float halfHeight = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2.0f);
    const Vec2 size = 2.0f * halfHeight * Vec2(aspect, 1.0f);
    // A shift of 0.5 in y lifts the centre by half the height, so the bottom edge meets the line
    // of sight.
    return Rect::FromCenter(Shift * size, size);
}

}  // namespace Velmora
