/*
 * Maps the four grid directions to world vectors and back, the way back by comparing with each
 * forward result.
 */
#include "game/levels/Orientation.h"

namespace Velmora::OrientationExtensions {

Vec3 Vector(Orientation orientation)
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

Orientation GetOrientation(Vec3 vector)
{
    using enum Orientation;
    for (const Orientation orientation : {North, South, West, East}) {
        // Normalising removes the length: (0,0,5) gives North, while the diagonal (1,0,1) matches
        // no direction.
        if (NearlyEqual(Normalized(vector), Vector(orientation))) {
            return orientation;
        }
    }
    return Unknown;
}

}  // namespace Velmora::OrientationExtensions
