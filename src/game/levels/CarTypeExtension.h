// The measures of each type of car.
#pragma once

#include "Script/Utils/CarType.h"
#include "engine/base/Math.h"

namespace Velmora::CarTypeExtension {

/// Every car covers two lanes of cells.
inline constexpr int Width = 2;
inline constexpr int MinLength = 3;
inline constexpr int MaxLength = 5;

/// In cells; 0 for a value that names no type.
constexpr int Length(CarType type)
{
    return type >= CarType::Car2_3 && type <= CarType::Car2_5 ? MinLength + static_cast<int>(type) : 0;
}

constexpr CarType OfLength(int length)
{
    return static_cast<CarType>(length - MinLength);
}

/// Width and length; zero for a value that names no type.
inline Vec2 Size(CarType type)
{
    return Length(type) > 0 ? Vec2(Width, Length(type)) : Vec2(0);
}

/// How far behind the front end the driver sits.
constexpr float GetFrontOffset(CarType type)
{
    return Length(type) > MinLength ? 1.2f : 1.0f;
}

}  // namespace Velmora::CarTypeExtension
