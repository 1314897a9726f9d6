/*
 * Works on flat outlines by the turn at each corner, with clockwise as the positive direction.
 * Bend supplies that sign to the area, the crossing test, the insetting and the cutting into
 * convex pieces, so a counterclockwise outline would be moved outwards instead of inwards.
 * RoundClosed first insets the sharp corners and then replaces the rounded ones by arcs; RoundOpen
 * does the rounding alone. Fill takes the finished points and ignores their radii.
 */
#include "content/model/Outline.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Content {
namespace {

constexpr float Tiny = 1e-7f;

/// Positive when the way from a over b to c turns right.
float Bend(Vec2 a, Vec2 b, Vec2 c)
{
    // Twice the signed area of the triangle. Going from (0, 0) up to (0, 1) and then right to (1,
    // 1) gives 1.
    return (b.y - a.y) * (c.x - b.x) - (b.x - a.x) * (c.y - b.y);
}

// The index is unsigned, so callers reach the item before `i` with i + size - 1 rather than i - 1.
// The list must not be empty.
template <class T>
const T& Wrapped(const std::vector<T>& items, std::size_t index)
{
    return items[index % items.size()];
}

Vec2 Direction(Vec2 from, Vec2 to)
{
    // Normalising the zero vector between two equal points would give NaN, which would spread to
    // the corner.
    return from == to ? Vec2(0) : glm::normalize(to - from);
}

Outline Inset(const Outline& outline, float inset)
{
    constexpr float LeastMitre = 0.15f;  // Keeps the tip of a sharp spike from shooting through the figure.
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = Wrapped(outline, i + outline.size() - 1).Position;
        const Vec2 here = outline[i].Position;
        const Vec2 after = Wrapped(outline, i + 1).Position;
        const Vec2 in = Direction(before, here);
        const Vec2 out = Direction(here, after);
        // (y, -x) points to the right of a direction, which is inwards on a clockwise outline.
        // Dividing by 1 + dot moves both sides by exactly the inset: where a side going up meets
        // one going right, the mitre is (1, -1), so an inset of 0.1 moves (0, 1) to (0.1, 0.9).
        const Vec2 mitre = Vec2(in.y + out.y, -in.x - out.x) / std::max(1 + glm::dot(in, out), LeastMitre);
        // Keeps the arcs concentric. With an inset of 0.1, a radius of 0.3 becomes 0.2 at a right
        // turn and 0.4 at a left turn.
        const float radius = outline[i].Radius + (Bend(before, here, after) > 0 ? -inset : inset);
        result.push_back({here + mitre * inset, std::max(radius, 0.0f)});
    }
    return result;
}

/// A rounded corner may use the whole stretch to a sharp neighbour, and half of that to a rounded one.
float Room(const OutlinePoint& corner, const OutlinePoint& neighbour)
{
    return glm::distance(corner.Position, neighbour.Position) * (neighbour.Radius > 0 ? 0.5f : 1.0f);
}

void AppendArc(Outline& result, const OutlinePoint& before, const OutlinePoint& corner, const OutlinePoint& after,
               int steps)
{
    const Vec2 back = Direction(corner.Position, before.Position);
    const Vec2 on = Direction(corner.Position, after.Position);
    // Rounding can push the product slightly past 1, where acos gives NaN.
    const float half = std::acos(std::clamp(glm::dot(back, on), -1.0f, 1.0f)) / 2;
    // The distance from the corner at which the circle touches both sides, which for a right angle
    // equals the radius. If a side lacks the room, the reach shrinks, and the arc gets a smaller
    // radius.
    const float reach =
        std::min({corner.Radius / std::max(std::abs(std::tan(half)), Tiny), Room(corner, before), Room(corner, after)});
    // A quadratic curve whose middle point has this weight is an arc of a circle.
    const float weight = std::sin(half);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float start = (1 - t) * (1 - t);
        const float end = t * t;
        // The curve's middle point is the corner itself, so its offset is zero and it counts in
        // the divisor alone. Halfway round a right angle this gives 0.293 of the reach along each
        // side, just as a circle does.
        const Vec2 offset = (back * start + on * end) * reach / (start + 2 * t * (1 - t) * weight + end);
        // Yields steps + 1 points. The last one is not soft, because the stretch after it is the
        // straight side. `steps` must be at least 1.
        result.push_back({.Position = corner.Position + offset, .Soft = step < steps});
    }
}

bool IsConvex(const std::vector<Vec2>& points)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (Bend(points[i], Wrapped(points, i + 1), Wrapped(points, i + 2)) < -Tiny) {
            return false;
        }
    }
    return true;
}

/// Whether the corner after `index` can be cut off without taking any other point with it.
bool IsEar(const std::vector<Vec2>& points, std::size_t index)
{
    const Vec2 a = points[index];
    const Vec2 b = Wrapped(points, index + 1);
    const Vec2 c = Wrapped(points, index + 2);
    const auto isInside = [&](Vec2 p) {
        // Points are compared by position, so a second point in the same place as a corner does
        // not block the ear. A point on the triangle's edge does block it.
        return p != a && p != b && p != c && std::min({Bend(a, b, p), Bend(b, c, p), Bend(c, a, p)}) >= -Tiny;
    };
    return Bend(a, b, c) > Tiny && std::none_of(points.begin(), points.end(), isInside);
}

}  // namespace

float ClockwiseArea(const Outline& outline)
{
    float sum = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // A fan of signed triangles around the first point. Where the outline is concave, the
        // negative ones take away what the others cover too much.
        sum += Bend(outline[0].Position, outline[i - 1].Position, outline[i].Position);
    }
    return sum / 2;
}

bool CrossesItself(const Outline& outline)
{
    const auto straddles = [&](std::size_t line, std::size_t other) {
        const Vec2 a = outline[line].Position;
        const Vec2 b = Wrapped(outline, line + 1).Position;
        const float from = Bend(a, b, outline[other].Position);
        const float to = Bend(a, b, Wrapped(outline, other + 1).Position);
        return std::min(from, to) < -Tiny && std::max(from, to) > Tiny;
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Each test measures against an endless line, so two stretches cross only if both
            // tests hold. Stretches that merely touch do not count, which is why neighbours need
            // no exception.
            if (straddles(i, j) && straddles(j, i)) {
                return true;
            }
        }
    }
    return false;
}

Outline RoundClosed(const Outline& outline, int steps, float inset)
{
    const Outline moved = Inset(outline, inset);
    Outline result;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Asks for the radius before the inset. A radius that the inset has shrunk to 0 still
        // yields steps + 1 points, which keeps the number of points the same for different insets.
        if (outline[i].Radius > 0) {
            AppendArc(result, Wrapped(moved, i + moved.size() - 1), moved[i], Wrapped(moved, i + 1), steps);
        } else {
            result.push_back(moved[i]);
        }
    }
    return result;
}

Outline RoundOpen(const Outline& outline, int steps)
{
    Outline line = outline;
    // Without a radius the ends are copied as they are, and the accesses to i - 1 and i + 1 below
    // stay inside the line. The line needs at least one point.
    line.front().Radius = line.back().Radius = 0;
    Outline result;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].Radius > 0) {
            AppendArc(result, line[i - 1], line[i], line[i + 1], steps);
        } else {
            result.push_back(line[i]);
        }
    }
    return result;
}

std::vector<std::vector<Vec2>> Fill(const Outline& outline)
{
    constexpr float SamePoint = 1e-5f;
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Drops a point that coincides with the next, as happens when an arc has shrunk to
        // nothing.
        if (glm::distance(outline[i].Position, Wrapped(outline, i + 1).Position) > SamePoint) {
            points.push_back(outline[i].Position);
        }
    }

    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t i = 0; i < points.size() && !IsConvex(points);) {
        if (!IsEar(points, i)) {
            ++i;
            continue;
        }
        pieces.push_back({points[i], Wrapped(points, i + 1), Wrapped(points, i + 2)});
        // Removes the tip of the ear, which is the point after `i` and may wrap round to the
        // first. The search then starts over, since the cut changes the turns at its neighbours
        // and may make the rest convex.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>((i + 1) % points.size()));
        i = 0;
    }
    pieces.push_back(std::move(points));
    return pieces;
}

}  // namespace Velmora::Content
