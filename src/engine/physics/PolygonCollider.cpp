/*
 * Tests a flat outline in world space by counting crossings, and finds its closest point by
 * projecting onto each edge. Both walk the edges through WorldPoint, whose wrapped index joins the
 * last point to the first.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(PolygonCollider);

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type)
{
    type.Field("Points", &PolygonCollider::Points);
}

bool PolygonCollider::ContainsFlat(Vec2 point) const
{
    // A line running east from inside crosses the outline an odd number of times.
    bool isInside = false;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec2 a = WorldPoint(i);
        const Vec2 b = WorldPoint(i + 1);
        // Since an end counts as above only when strictly higher, a corner shared by two edges is
        // not counted twice, and level edges never reach the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) {
            isInside = !isInside;
        }
    }
    return isInside;
}

Vec2 PolygonCollider::ClosestFlatPoint(Vec2 point) const
{
    // Emptiness is tested first because WorldPoint takes a remainder by the number of points.
    if (Points.empty() || ContainsFlat(point)) {
        return point;
    }
    Vec2 closest = WorldPoint(0);
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec2 start = WorldPoint(i);
        const Vec2 edge = WorldPoint(i + 1) - start;
        // For an edge from (0, 0) to (4, 0) and the point (1, 3), this is 4 of 16, a quarter
        // along, at (1, 0).
        const Vec2 onEdge = start + edge * InverseLerp(0, glm::dot(edge, edge), glm::dot(point - start, edge));
        if (glm::distance(point, onEdge) < glm::distance(point, closest)) {
            closest = onEdge;
        }
    }
    return closest;
}

Vec2 PolygonCollider::WorldPoint(std::size_t index) const
{
    return GetNode().TransformPoint({Points[index % Points.size()], 0});
}

}  // namespace Velmora
