// A box in world space that may be turned any way.
#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Velmora {

struct OrientedBox {
    Vec3 Center{0};
    /// Unit columns.
    Mat3 Axes{1};
    Vec3 HalfSize{0};

    Bounds Enclosing() const;
    /// Boxes that merely adjoin do not overlap.
    bool Overlaps(const OrientedBox& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far along the ray it enters the box; nothing if it misses, or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace Velmora
