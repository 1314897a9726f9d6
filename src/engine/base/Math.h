// Vectors, rotations and simple shapes. Space is left-handed: x east, y up, z north. Angles are degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr float Pi = 3.14159265358979f;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped, so that eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Where `value` lies between `from` and `to`, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rounds half to even.
inline int RoundToInt(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

/// Equal but for rounding: closer than 1e-5.
bool NearlyEqual(Vec3 a, Vec3 b);

/// A unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y. A positive yaw turns +z towards +x.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// Holds its minimum and not its maximum, so rectangles that merely adjoin share nothing.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMin() const { return X; }
    constexpr float YMin() const { return Y; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {XMax(), YMax()}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    /// The point that lies that far across it, from (0, 0) at its minimum to (1, 1).
    Vec2 At(Vec2 share) const { return Min() + Size() * share; }

    constexpr bool Contains(Vec2 point) const
    {
        return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax();
    }

    constexpr bool Overlaps(const Rect& other) const
    {
        return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
    }

    /// Of no size when they share nothing.
    Rect Intersection(const Rect& other) const
    {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    bool Overlaps(const Bounds& other) const;
    /// The smallest box along the axes that holds this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 Origin{0};
    /// Of length 1.
    Vec3 Direction = Axis::Forward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace Velmora
