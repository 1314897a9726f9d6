#include "content/model/Shapes.h"

#include "content/model/Sweeps.h"
#include "content/model/Words.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Velmora::Content {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;

constexpr int RoundSides = 10;
constexpr int BallSides = 8;
constexpr int TubeSides = 6;
constexpr int RoundingSteps = 2;

// Faces that meet at less than these angles shade as one surface.
constexpr float Angular = 40;
constexpr float Turned = 62;
constexpr float Rounded = 80;

template <class Vector>
Vector ReadSize(const Value& value)
{
    const auto size = value.As<Vector>();
    if (!glm::all(glm::greaterThan(size, Vector(0)))) {
        value.FailExpecting("sizes above 0");
    }
    return size;
}

/// How many stretches a curve is made of, which the part's `detail` multiplies.
int ReadSteps(const Value& part, std::string_view key, int fallback, int least = 1)
{
    return ReadCount(part, key, fallback, least) * ReadCount(part, "detail", 1);
}

/// Three or four sides are meant to look angular, whatever the detail.
int ReadSides(const Value& part, int fallback)
{
    const int sides = ReadCount(part, "sides", fallback, 3);
    return sides <= 4 ? sides : ReadSteps(part, "sides", fallback);
}

int AxisOf(const Value& part, int fallback)
{
    return part.Optional("axis").IsNull() ? fallback : ReadAxis(part["axis"]);
}

Mat4 Basis(Vec3 x, Vec3 y, Vec3 z)
{
    return Mat4(glm::mat3(x, y, z));
}

/// Sweeps are made along y. This lays one along an axis so that what was drawn upwards, as z, still points up.
Solid LayAlong(Solid solid, int axis, float shift = 0)
{
    if (axis != Y) {
        const Mat4 basis = axis == X ? Basis({0, 0, 1}, {1, 0, 0}, {0, 1, 0}) : Basis({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        solid.Transform(glm::translate(basis, {0, shift, 0}));
    }
    solid.NameSides();
    return solid;
}

/// Flat shapes are made looking up. This stands one up so that it reads as drawn from the side that it faces.
Solid FaceTowards(Solid solid, const Value& part)
{
    const std::set<Side> sides = SidesNamed(part.Get<std::string>("facing", "top"), part.Optional("facing"));
    if (sides.size() != 1 || sides.contains(Side::Edge)) {
        part["facing"].FailExpecting("top, bottom or a point of the compass");
    }
    static const Vec3 normals[] = {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
    const Vec3 normal = normals[static_cast<int>(*sides.begin())];
    const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    solid.Transform(Basis(glm::cross(normal, up), normal, up));
    solid.NameSides();
    return solid;
}

Outline ReadPoints(const Value& points, const Value& part, std::size_t least)
{
    const float round = part.Get("round", 0.0f);
    Outline outline;
    for (const Value& point : points.Items()) {
        const Vec3 read = point.Items().size() == 3 ? point.As<Vec3>() : Vec3(point.As<Vec2>(), round);
        if (outline.empty() || outline.back().Position != Vec2(read)) {
            outline.push_back({Vec2(read), read.z});
        }
    }
    if (outline.size() < least) {
        points.FailExpecting(least == 2 ? "at least two points" : "at least three points");
    }
    return outline;
}

/// A list of points, or `{star: [outer radius, inner radius], points: 5}`.
Outline ReadOutline(const Value& points, const Value& part)
{
    if (points.IsMap()) {
        points.AllowKeys({"star", "points"});
        const Vec2 radii = ReadSize<Vec2>(points["star"]);
        const int count = 2 * ReadCount(points, "points", 5, 2);
        Outline star;
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(count);
            star.push_back({Vec2(std::sin(angle), std::cos(angle)) * radii[i % 2], part.Get("round", 0.0f)});
        }
        return star;
    }
    Outline outline = ReadPoints(points, part, 3);
    if (outline.front().Position == outline.back().Position) {
        outline.pop_back();
    }
    if (CrossesItself(outline) || ClockwiseArea(outline) == 0) {
        points.Fail("the outline crosses itself or has no area");
    }
    return outline;
}

Outline Rectangle(Vec2 size, float radius)
{
    const Vec2 half = size / 2.0f;
    radius = std::min({radius, half.x, half.y});
    return {{-half, radius}, {{-half.x, half.y}, radius}, {half, radius}, {{half.x, -half.y}, radius}};
}

/// The bevels at the start and the end of a sweep. A hidden end has none, so that it sits flush on its neighbour.
Vec2 EndBevels(const Value& part, int axis, float length, float most)
{
    static constexpr Side ends[][2] = {{Side::West, Side::East}, {Side::Bottom, Side::Top}, {Side::South, Side::North}};
    const std::set<Side> hidden = HiddenSides(part);
    const Vec2 shown(!hidden.contains(ends[axis][0]), !hidden.contains(ends[axis][1]));
    return shown *
           std::clamp(part.Get("bevel", 0.0f), 0.0f, std::min(most, length / std::max(shown.x + shown.y, 1.0f)));
}

Solid ExtrudeAlong(Outline outline, const Value& part, int axis, float depth, int cornerSteps, float mostBevel)
{
    const Vec2 bevels = EndBevels(part, axis, depth, mostBevel);
    const Extrusion how{.Height = depth,
                        .BottomBevel = bevels[0],
                        .TopBevel = bevels[1],
                        .BevelSteps = ReadSteps(part, "bevelSteps", 1),
                        .CornerSteps = ReadSteps(part, "steps", cornerSteps)};
    return LayAlong(Extrude(std::move(outline), how), axis, -depth / 2);
}

Solid BuildBox(const Value& value, const Value& part)
{
    const Vec3 size = ReadSize<Vec3>(value);
    const float round = part.Get("round", 0.0f);
    const Outline plan = Rectangle({size.x, size.z}, std::max(round, part.Get("bevel", 0.0f)));
    const int steps = round > 0 ? RoundingSteps : ReadCount(part, "bevelSteps", 1);
    return ExtrudeAlong(plan, part, Y, size.y, steps, std::min(size.x, size.z) / 2);
}

Solid BuildExtrusion(const Value& points, const Value& part)
{
    const float depth = ReadPositive(part["depth"]);
    return ExtrudeAlong(ReadOutline(points, part), part, AxisOf(part, Z), depth, RoundingSteps, depth);
}

/// A triangular prism whose ridge runs along `axis`, at `ridge` (-1 to 1) across. Its slopes count as its top.
Solid BuildPrism(const Value& value, const Value& part, float ridge)
{
    const Vec3 size = ReadSize<Vec3>(value);
    const int axis = AxisOf(part, X);
    if (axis == Y) {
        part["axis"].FailExpecting("x or z");
    }
    const float half = size[axis == X ? Z : X] / 2;
    const Outline section = {{{-half, 0}}, {{half * ridge, size.y}, part.Get("round", 0.0f)}, {{half, 0}}};
    Solid solid = ExtrudeAlong(section, part, axis, size[axis], 1, size.y / 3);
    for (Face& face : solid.Faces) {
        if (face.Facing != Side::Edge && glm::normalize(face.AreaNormal()).y > 0.01f) {
            face.Facing = Side::Top;
        }
    }
    return solid;
}

Solid BuildGable(const Value& value, const Value& part)
{
    return BuildPrism(value, part, 0);
}

Solid BuildWedge(const Value& value, const Value& part)
{
    return BuildPrism(value, part, 1);
}

Solid BuildTurned(const Value& points, const Value& part)
{
    const Outline profile = ReadPoints(points, part, 2);
    if (std::any_of(profile.begin(), profile.end(), [](const auto& point) { return point.Position.x < 0; })) {
        points.Fail("a radius is below 0");
    }
    const int sides = ReadSides(part, RoundSides);
    return LayAlong(Turn(profile, sides, ReadSteps(part, "steps", RoundingSteps)), AxisOf(part, Y));
}

Solid BuildFrustum(const Value& part, float baseRadius, float topRadius, float height)
{
    const int axis = AxisOf(part, Y);
    const Vec2 bevels = EndBevels(part, axis, height, baseRadius);
    Outline profile = {{{0, 0}}, {{baseRadius, 0}, bevels[0]}, {{topRadius, height}, bevels[1]}};
    if (topRadius > 0) {
        profile.push_back({{0, height}});
    }
    Solid solid = Turn(profile, ReadSides(part, RoundSides), ReadSteps(part, "bevelSteps", 1));
    return LayAlong(std::move(solid), axis, -height / 2);
}

Solid BuildCylinder(const Value& value, const Value& part)
{
    const Vec2 size = ReadSize<Vec2>(value);
    return BuildFrustum(part, size.x, size.x, size.y);
}

Solid BuildCone(const Value& value, const Value& part)
{
    const Vec2 size = ReadSize<Vec2>(value);
    return BuildFrustum(part, size.x, std::max(part.Get("tip", 0.0f), 0.0f), size.y);
}

/// The part of an ellipsoid above a latitude.
Solid BuildGlobe(const Value& value, const Value& part, float lowest)
{
    const int sides = ReadCount(part, "sides", BallSides, 3);
    const int rings = ReadSteps(part, "rings", lowest < 0 ? sides / 2 + 1 : sides / 4 + 1, lowest < 0 ? 2 : 1);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        const float latitude = glm::mix(lowest, Pi / 2, static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({{std::max(std::cos(latitude), 0.0f), std::sin(latitude)}});
    }
    Solid solid = LayAlong(Turn(profile, ReadSides(part, BallSides), 1), AxisOf(part, Y));
    solid.Transform(glm::scale(Mat4(1), ReadSize<Vec3>(value)));
    return solid;
}

Solid BuildBall(const Value& value, const Value& part)
{
    return BuildGlobe(value, part, -Pi / 2);
}

Solid BuildDome(const Value& value, const Value& part)
{
    return BuildGlobe(value, part, 0);
}

Solid BuildTorus(const Value& value, const Value& part)
{
    constexpr float FullTurn = 360;
    constexpr float DegreesPerStep = 30;
    const Vec2 radii = ReadSize<Vec2>(value);
    const float arc = part.Has("arc") ? std::min(ReadPositive(part["arc"]), FullTurn) : FullTurn;
    const bool closed = arc == FullTurn;
    const int steps = ReadSteps(part, "steps", static_cast<int>(std::ceil(arc / DegreesPerStep)), closed ? 3 : 1);
    std::vector<TubePoint> path;
    for (int i = 0; i < steps + (closed ? 0 : 1); ++i) {
        const float angle = glm::radians(arc) * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f);
        path.push_back({Vec3(std::sin(angle), 0, std::cos(angle)) * radii.x, radii.y});
    }
    return LayAlong(Tube(path, ReadSides(part, TubeSides), closed), AxisOf(part, Y));
}

Solid BuildTube(const Value& points, const Value& part)
{
    const Vec2 radii = part["radius"].As<Vec2>();
    const std::span<const Value> items = points.Items();
    if (items.size() < 2) {
        points.FailExpecting("at least two points");
    }
    std::vector<TubePoint> path;
    Vec3 heading(0);
    for (const Value& item : items) {
        const float along = static_cast<float>(path.size()) / static_cast<float>(items.size() - 1);
        const Vec3 point = item.As<Vec3>();
        if (!path.empty()) {
            const Vec3 before = std::exchange(heading, glm::normalize(point - path.back().Position));
            if (!(glm::dot(before, heading) > -0.999f)) {
                item.Fail("the path stands still or turns straight back here");
            }
        }
        path.push_back({point, glm::mix(radii[0], radii[1], along)});
    }
    return LayAlong(Tube(path, ReadSides(part, TubeSides), false), Y);
}

Solid BuildFlat(Outline outline, const Value& part)
{
    return FaceTowards(Flat(std::move(outline), ReadSteps(part, "steps", RoundingSteps)), part);
}

Solid BuildPlane(const Value& value, const Value& part)
{
    return BuildFlat(Rectangle(ReadSize<Vec2>(value), part.Get("round", 0.0f)), part);
}

Solid BuildPolygon(const Value& points, const Value& part)
{
    return BuildFlat(ReadOutline(points, part), part);
}

Solid BuildDisc(const Value& value, const Value& part)
{
    const float radius = ReadPositive(value);
    const float hole = part.Get("hole", 0.0f);
    if (hole < 0 || hole >= radius) {
        part["hole"].FailExpecting("a radius from 0 up to the disc's");
    }
    Solid solid = Turn({{{radius, 0}}, {{hole, 0}}}, ReadSides(part, RoundSides), 1);
    // Turning closes both ends, and those are the only faces centred on the axis.
    std::erase_if(solid.Faces, [&](const Face& face) { return glm::length(face.Center()) < radius * 1e-3f; });
    return FaceTowards(std::move(solid), part);
}

}  // namespace

std::span<const Shape> Shapes()
{
    static const Shape shapes[] = {
        {"box", {"bevel", "bevelSteps", "round", "steps"}, Angular, BuildBox},
        {"extrude", {"depth", "axis", "bevel", "bevelSteps", "round", "steps"}, Angular, BuildExtrusion},
        {"gable", {"axis", "bevel", "bevelSteps", "round", "steps"}, Angular, BuildGable},
        {"wedge", {"axis", "bevel", "bevelSteps", "round", "steps"}, Angular, BuildWedge},
        {"turn", {"axis", "sides", "round", "steps"}, Turned, BuildTurned},
        {"cylinder", {"axis", "sides", "bevel", "bevelSteps"}, Rounded, BuildCylinder},
        {"cone", {"axis", "sides", "bevel", "bevelSteps", "tip"}, Turned, BuildCone},
        {"ball", {"axis", "sides", "rings"}, Rounded, BuildBall},
        {"dome", {"axis", "sides", "rings"}, Rounded, BuildDome},
        {"torus", {"axis", "sides", "steps", "arc"}, Rounded, BuildTorus},
        {"tube", {"radius", "sides"}, Rounded, BuildTube},
        {"plane", {"facing", "round", "steps"}, Angular, BuildPlane},
        {"polygon", {"facing", "round", "steps"}, Angular, BuildPolygon},
        {"disc", {"facing", "sides", "hole"}, Angular, BuildDisc},
    };
    return shapes;
}

}  // namespace Velmora::Content
