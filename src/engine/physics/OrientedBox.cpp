/*
 * Works out bounds, overlap, closest points and ray entry for a turned box. A vector times Axes is
 * projected onto the three columns, which puts it in the box's own frame, where the box is a plain
 * range on each axis. Axes times a vector turns it back.
 */
#include "engine/physics/OrientedBox.h"

#include <limits>

namespace Velmora {
namespace {

/// How far the box reaches from its centre along `direction`.
float Reach(const OrientedBox& box, Vec3 direction)
{
    return glm::dot(glm::abs(direction * box.Axes), box.HalfSize);
}

}  // namespace

Bounds OrientedBox::Enclosing() const
{
    const Vec3 reach{Reach(*this, Axis::Right), Reach(*this, Axis::Up), Reach(*this, Axis::Forward)};
    return {Center - reach, Center + reach};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const
{
    const auto separates = [&](Vec3 direction) {
        // A zero direction, such as the cross product of parallel axes, must be skipped, or 0 >= 0
        // would pass for a gap.
        return direction != Vec3(0) && std::abs(glm::dot(other.Center - Center, direction)) >=
                                           Reach(*this, direction) + Reach(other, direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(Axes[i]) || separates(other.Axes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(Normalized(glm::cross(Axes[i], other.Axes[j])))) {
                return false;
            }
        }
    }
    return true;
}

Vec3 OrientedBox::ClosestPoint(Vec3 point) const
{
    const Vec3 local = (point - Center) * Axes;
    const Vec3 inside = glm::clamp(local, -HalfSize, HalfSize);
    // Handing back the given point avoids rounding on the way there and back, so callers may
    // compare for equality.
    return inside == local ? point : Center + Axes * inside;
}

std::optional<float> OrientedBox::Intersect(const Ray& ray) const
{
    const Vec3 origin = (ray.Origin - Center) * Axes;
    const Vec3 direction = ray.Direction * Axes;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > HalfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The side met first: half size 1, origin -3 and direction 1 give side -1, entered at 2
        // and left at 4.
        const float nearSide = -std::copysign(HalfSize[axis], direction[axis]);
        enter = std::max(enter, (nearSide - origin[axis]) / direction[axis]);
        leave = std::min(leave, (-nearSide - origin[axis]) / direction[axis]);
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Velmora
