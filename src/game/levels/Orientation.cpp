#include "game/levels/Orientation.h"

#include <glm/geometric.hpp>

namespace Velmora::OrientationExtensions {

glm::vec3 Vector(Orientation orientation)
{
    switch (orientation) {
    case Orientation::North:
        return {0, 0, 1};
    case Orientation::South:
        return {0, 0, -1};
    case Orientation::East:
        return {1, 0, 0};
    case Orientation::West:
        return {-1, 0, 0};
    default:
        return {0, 0, 0};
    }
}

Orientation GetOrientation(glm::vec3 vector)
{
    constexpr float Tolerance = 1e-5f;

    const float length = glm::length(vector);
    if (length <= Tolerance) {
        return Orientation::Unknown;
    }
    using enum Orientation;
    for (const Orientation orientation : {North, South, West, East}) {
        if (glm::distance(vector / length, Vector(orientation)) < Tolerance) {
            return orientation;
        }
    }
    return Unknown;
}

}  // namespace Velmora::OrientationExtensions
