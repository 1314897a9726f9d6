// The way a car faces or drives, or a side of the car park.
#pragma once

#include "engine/base/Math.h"
#include "platform/base/EnumNames.h"

namespace Velmora {

enum class Orientation { North, South, East, West, Unknown };
VELMORA_ENUM(Orientation, North, South, East, West, Unknown);

namespace OrientationExtensions {

constexpr bool IsVertical(Orientation orientation)
{
    return orientation == Orientation::North || orientation == Orientation::South;
}

/// The unit vector in the world; zero for anything but the four directions.
Vec3 Vector(Orientation orientation);

/// The direction that a vector of any length points in; `Unknown` unless it runs along the grid.
Orientation GetOrientation(Vec3 vector);

}  // namespace OrientationExtensions
}  // namespace Velmora
