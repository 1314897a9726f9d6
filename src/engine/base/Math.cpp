/*
 * Builds rotations, matrices and boxes, and reads rotations back as angles. The public functions
 * speak degrees; radians appear only on the way into glm and out of it. FromEuler and ToEuler must
 * keep to one order of turns, since ToEuler reads its angles from the matrix that this order
 * yields.
 */
#include "engine/base/Math.h"

namespace Velmora {
namespace {

constexpr float Epsilon = 1e-5f;

float WrapDegrees(float radians)
{
    // Rounding leaves a hair below zero where zero is meant, which must not read as 360.
    constexpr float Noise = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool NearlyEqual(Vec3 a, Vec3 b)
{
    return glm::dot(a - b, a - b) < Epsilon * Epsilon;
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > Epsilon ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation)
{
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The turned z axis is (sin yaw cos pitch, -sin pitch, cos yaw cos pitch), so its level part
    // has the length of cos pitch. Never negative, it keeps pitch within 90 degrees of level:
    // (120, 0, 0) reads back as about (60, 180, 180).
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    const float pitch = WrapDegrees(std::atan2(-m[2].y, cosPitch));
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
    constexpr float Vertical = 1e-4f;
    if (cosPitch < Vertical) {
        return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    }
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat FromYaw(float degrees)
{
    return glm::angleAxis(glm::radians(degrees), Axis::Up);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along up. With the default up, Right is square to it.
    if (x == Vec3(0)) {
        x = Axis::Right;
    }
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Encapsulate(Vec3 point)
{
    // A default box is the point at the origin, so growing one keeps the origin inside.
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other)
{
    Encapsulate(other.Min);
    Encapsulate(other.Max);
}

bool Bounds::Overlaps(const Bounds& other) const
{
    return Min.x < other.Max.x && other.Min.x < Max.x && Min.z < other.Max.z && other.Min.z < Max.z &&
           Min.y < other.Max.y && other.Min.y < Max.y;
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Extents();
    // Adds up each half edge's reach along the axes, whatever its sign, instead of moving eight
    // corners: halves of 1 turned 45 degrees about y reach 1.41 in x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

}  // namespace Velmora
