#include "content/model/Solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace Velmora::Content {
namespace {

/// Points nearer than this are one point.
constexpr float Tolerance = 1e-4f;
constexpr float LeastArea = 1e-9f;
constexpr float SoftCreaseDegrees = 80;

using PointKey = std::array<long, 3>;

PointKey KeyOf(Vec3 point)
{
    // The odd offset keeps round numbers, which recipes are full of, away from the border between two keys.
    const Vec3 cell = glm::floor(point / Tolerance + 0.37f);
    return {static_cast<long>(cell.x), static_cast<long>(cell.y), static_cast<long>(cell.z)};
}

/// Returns whether anything is left of the face.
bool DropRepeatedCorners(Face& face)
{
    const auto same = [](const Corner& a, const Corner& b) {
        return glm::distance(a.Position, b.Position) < Tolerance;
    };
    auto& corners = face.Corners;
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) {
        corners.pop_back();
    }
    return corners.size() >= 3 && glm::length(face.AreaNormal()) > LeastArea;
}

struct Neighbour {
    Vec3 Normal;
    float Area;
    int Softness;
};

Vec3 SmoothNormal(Vec3 own, const std::vector<Neighbour>& around, float creaseDegrees)
{
    const auto rank = [own](const Neighbour& face) { return std::pair(face.Softness, -glm::dot(face.Normal, own)); };
    const Neighbour& guide = *std::min_element(around.begin(), around.end(),
                                               [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    const float least = std::cos(glm::radians(guide.Softness == 0 ? creaseDegrees : SoftCreaseDegrees));
    Vec3 sum(0);
    for (const Neighbour& face : around) {
        if (face.Softness == guide.Softness && glm::dot(face.Normal, guide.Normal) >= least - Tolerance) {
            sum += face.Normal * face.Area;
        }
    }
    return glm::dot(sum, own) > 0 ? glm::normalize(sum) : own;
}

Corner Between(const Corner& a, const Corner& b, float t)
{
    return {glm::mix(a.Position, b.Position, t), glm::normalize(glm::mix(a.Normal, b.Normal, t)),
            glm::mix(a.Color, b.Color, t), glm::mix(a.Uv, b.Uv, t)};
}

/// The part of a face that lies on the `sign` side of a plane; it has no corners if the face does not reach there.
Face Clip(const Face& face, int axis, float offset, float sign)
{
    Face part = face;
    part.Corners.clear();
    bool reaches = false;
    for (std::size_t i = 0; i < face.Corners.size(); ++i) {
        const Corner& from = face.Corners[i];
        const Corner& to = face.Corners[(i + 1) % face.Corners.size()];
        const float a = (from.Position[axis] - offset) * sign;
        const float b = (to.Position[axis] - offset) * sign;
        reaches |= a > Tolerance;
        if (a >= -Tolerance) {
            part.Corners.push_back(from);
        }
        if (std::min(a, b) < -Tolerance && std::max(a, b) > Tolerance) {
            part.Corners.push_back(Between(from, to, a / (a - b)));
        }
    }
    return reaches ? part : Face{};
}

}  // namespace

Vec3 Face::AreaNormal() const
{
    Vec3 sum(0);
    for (std::size_t i = 2; i < Corners.size(); ++i) {
        sum += glm::cross(Corners[i - 1].Position - Corners[0].Position, Corners[i].Position - Corners[0].Position);
    }
    return sum;
}

Vec3 Face::Center() const
{
    Vec3 sum(0);
    for (const Corner& corner : Corners) {
        sum += corner.Position;
    }
    return sum / static_cast<float>(Corners.size());
}

Vec3 FractionIn(const Bounds& box, Vec3 point)
{
    return (point - box.Min) / glm::max(box.Size(), Tolerance);
}

void Solid::AddFace(const std::vector<Vec3>& points, int softness)
{
    Face face{.Softness = softness};
    for (const Vec3& point : points) {
        face.Corners.push_back({.Position = point});
    }
    if (DropRepeatedCorners(face)) {
        Faces.push_back(std::move(face));
    }
}

void Solid::Append(const Solid& other)
{
    Faces.insert(Faces.end(), other.Faces.begin(), other.Faces.end());
}

Bounds Solid::Measure() const
{
    constexpr float Far = std::numeric_limits<float>::max();
    Bounds extent{Vec3(Far), Vec3(-Far)};
    for (const Face& face : Faces) {
        for (const Corner& corner : face.Corners) {
            extent.Encapsulate(corner.Position);
        }
    }
    return Faces.empty() ? Bounds{} : extent;
}

void Solid::ForEachCorner(const std::function<void(Corner&)>& visit)
{
    for (Face& face : Faces) {
        std::for_each(face.Corners.begin(), face.Corners.end(), std::cref(visit));
    }
}

void Solid::NameSides()
{
    constexpr float Level = 0.85f;  // Steeper than about 30 degrees, a slope counts as a wall, as a windscreen should.
    for (Face& face : Faces) {
        const Vec3 normal = glm::normalize(face.AreaNormal());
        if (face.Softness > 0) {
            face.Facing = Side::Edge;
        } else if (std::abs(normal.y) > Level) {
            face.Facing = normal.y > 0 ? Side::Top : Side::Bottom;
        } else if (std::abs(normal.x) > std::abs(normal.z) + Tolerance) {
            face.Facing = normal.x > 0 ? Side::East : Side::West;
        } else {
            face.Facing = normal.z > 0 ? Side::North : Side::South;
        }
    }
}

void Solid::Reshape(const std::function<Vec3(Vec3)>& move)
{
    ForEachCorner([&](Corner& corner) { corner.Position = move(corner.Position); });
    std::vector<Face> kept;
    for (Face& face : Faces) {
        if (DropRepeatedCorners(face)) {
            kept.push_back(std::move(face));
        }
    }
    Faces = std::move(kept);
}

void Solid::ComputeNormals(float creaseDegrees)
{
    std::map<PointKey, std::vector<Neighbour>> facesAt;
    for (const Face& face : Faces) {
        const Vec3 normal = face.AreaNormal();
        for (const Corner& corner : face.Corners) {
            facesAt[KeyOf(corner.Position)].push_back({glm::normalize(normal), glm::length(normal), face.Softness});
        }
    }
    for (Face& face : Faces) {
        const Vec3 own = glm::normalize(face.AreaNormal());
        for (Corner& corner : face.Corners) {
            corner.Normal = creaseDegrees > 0 ? SmoothNormal(own, facesAt[KeyOf(corner.Position)], creaseDegrees) : own;
        }
    }
}

void Solid::Transform(const Mat4& matrix)
{
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    ForEachCorner([&](Corner& corner) {
        corner.Position = Vec3(matrix * Vec4(corner.Position, 1));
        if (corner.Normal != Vec3(0)) {
            corner.Normal = glm::normalize(normalMatrix * corner.Normal);
        }
    });
    if (glm::determinant(normalMatrix) < 0) {
        for (Face& face : Faces) {
            std::reverse(face.Corners.begin() + 1, face.Corners.end());
        }
    }
}

void Solid::Slice(int axis, float offset)
{
    std::vector<Face> pieces;
    for (Face& face : Faces) {
        Face below = Clip(face, axis, offset, -1);
        Face above = Clip(face, axis, offset, 1);
        if (below.Corners.empty() || above.Corners.empty()) {
            pieces.push_back(std::move(face));
        } else {
            pieces.push_back(std::move(below));
            pieces.push_back(std::move(above));
        }
    }
    Faces = std::move(pieces);
}

void Solid::AddBackFaces()
{
    Solid back = *this;
    back.ForEachCorner([](Corner& corner) { corner.Normal = -corner.Normal; });
    for (Face& face : back.Faces) {
        std::reverse(face.Corners.begin() + 1, face.Corners.end());
    }
    Append(back);
}

}  // namespace Velmora::Content
