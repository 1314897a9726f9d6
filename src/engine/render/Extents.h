// Small sums on boxes and rectangles that several parts of the renderer need.
#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Velmora {

inline std::array<Vec3, 8> CornersOf(const Bounds& box)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = glm::mix(box.Min, box.Max, glm::bvec3(i & 1, i & 2, i & 4));
    }
    return corners;
}

inline Rect Union(const Rect& a, const Rect& b)
{
    return Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

}  // namespace Velmora
