// A rectangle of whole pixels, counted from the bottom left.
#pragma once

#include "engine/base/Math.h"

namespace Velmora::Gl {

struct PixelBox {
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};

    /// Every pixel that an area touches, where (1, 1) is the far corner of a picture of this size.
    static PixelBox Around(const Rect& area, glm::ivec2 size);

    /// The same the other way round.
    Rect AreaIn(glm::ivec2 size) const { return Rect::FromCorners(Vec2(Min) / Vec2(size), Vec2(Max) / Vec2(size)); }

    PixelBox Inside(const PixelBox& limit) const;

    /// Limits drawing, clearing and copying to it until `StopScissoring`.
    void Scissor() const;
    static void StopScissoring();
};

}  // namespace Velmora::Gl
