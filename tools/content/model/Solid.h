// A model in the making: a loose heap of convex faces that can be shaded, moved, cut and painted.
#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmora::Content {

/// Which way a face looks, for hiding and painting it. `Edge` is any bevel or rounded corner.
enum class Side { Top, Bottom, North, South, East, West, Edge };

struct Corner {
    Vec3 Position;
    Vec3 Normal;
    Vec4 Color{1};
    Vec2 Uv;
};

struct Face {
    std::vector<Corner> Corners;  ///< Clockwise from outside.
    /// 0 for a main face, more for a bevel or a rounding. A face borrows its normals from less soft neighbours, which
    /// keeps flat faces flat and lets a single chamfer shade like a round edge.
    int Softness = 0;
    Side Facing = Side::Edge;
    std::string Slot;

    /// Points outwards, and is twice the face's area long.
    Vec3 AreaNormal() const;
    Vec3 Center() const;
};

/// Where a point lies in a box, from 0 to 1 along each axis.
Vec3 FractionIn(const Bounds& box, Vec3 point);

class Solid {
public:
    std::vector<Face> Faces;

    /// Drops repeated points, and the whole face if it has no area.
    void AddFace(const std::vector<Vec3>& points, int softness = 0);
    void Append(const Solid& other);

    Bounds Measure() const;
    void ForEachCorner(const std::function<void(Corner&)>& visit);

    /// Names the side of every main face after the axis nearest to its normal.
    void NameSides();
    /// Moves the points of a solid that has no normals yet. Faces that collapse are dropped.
    void Reshape(const std::function<Vec3(Vec3)>& move);
    /// Main faces that meet at less than `creaseDegrees` shade as one surface. 0 makes every face a facet.
    void ComputeNormals(float creaseDegrees);
    /// A transform that mirrors also turns the faces over, so that they still look outwards.
    void Transform(const Mat4& matrix);
    /// Cuts in two every face that crosses the plane on which coordinate `axis` equals `offset`.
    void Slice(int axis, float offset);
    /// Adds a copy of every face that looks the other way.
    void AddBackFaces();
};

}  // namespace Velmora::Content
