/*
 * Evaluates a spline in path units, where each segment between waypoints is one unit long, and
 * serves the other units through a table of lengths along it. `PointAt` brings a position into
 * range, converts it to path units, finds the point in the node's space and then takes it to the
 * world. The table is built when first needed and emptied by `SetWaypoints`.
 */
#include "engine/render/cameras/DollyPath.h"

#include "engine/reflect/Describe.h"

namespace Velmora {
namespace {

constexpr int SamplesPerSegment = 24;

}  // namespace

VELMORA_COMPONENT(DollyPath);

void DollyPath::Describe(TypeBuilder<DollyPath>& type)
{
    type.Field("Waypoints", &DollyPath::_waypoints).Field("Looped", &DollyPath::_isLooped);
}

void DollyPath::SetWaypoints(std::vector<Vec3> waypoints, bool isLooped)
{
    _waypoints = std::move(waypoints);
    _isLooped = isLooped;
    _distances.clear();
}

float DollyPath::Length() const
{
    // The table holds at least its leading zero, so a path without segments has length 0.
    return Distances().back();
}

float DollyPath::Standardize(float position, PositionUnits units) const
{
    const float end = End(units);
    // Wrapping follows the floor, so -0.5 on a loop of four segments becomes 3.5. A path without
    // length is clamped, as nothing can be taken modulo zero.
    return _isLooped && end > 0.0f ? glm::mod(position, end) : std::clamp(position, 0.0f, end);
}

Vec3 DollyPath::PointAt(float position, PositionUnits units) const
{
    return GetNode().TransformPoint(LocalPoint(ToPathUnits(Standardize(position, units), units)));
}

int DollyPath::SegmentCount() const
{
    const int count = static_cast<int>(_waypoints.size());
    // A loop has one more segment, from the last waypoint to the first: four waypoints make four
    // segments looped and three open.
    return count < 2 ? 0 : _isLooped ? count : count - 1;
}

float DollyPath::End(PositionUnits units) const
{
    if (units == PositionUnits::PathUnits) {
        return static_cast<float>(SegmentCount());
    }
    return units == PositionUnits::Distance ? Length() : 1.0f;
}

float DollyPath::ToPathUnits(float position, PositionUnits units) const
{
    if (units == PositionUnits::PathUnits || SegmentCount() == 0) {
        return position;
    }
    const float distance = units == PositionUnits::Normalized ? position * Length() : position;
    const std::vector<float>& distances = Distances();
    // Leaving the first and last entries out of the search keeps `after[-1]` and `after[0]` valid
    // at both ends. A distance halfway between entries 30 and 31 gives 30.5 / 24, about 1.27 path
    // units.
    const auto after = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto sample = static_cast<float>(after - distances.begin() - 1);
    return (sample + InverseLerp(after[-1], after[0], distance)) / SamplesPerSegment;
}

// A Catmull-Rom spline. An open path carries straight on past its ends to find their tangents.
Vec3 DollyPath::LocalPoint(float pathUnits) const
{
    if (SegmentCount() == 0) {
        return _waypoints.empty() ? Vec3(0.0f) : _waypoints.front();
    }
    const int count = static_cast<int>(_waypoints.size());
    // The very end belongs to the last segment: position 3 of three segments is segment 2 with `t`
    // at 1.
    const int segment = std::min(static_cast<int>(pathUnits), SegmentCount() - 1);
    const auto waypoint = [&](int offset) { return _waypoints[(segment + offset + count) % count]; };
    const Vec3 from = waypoint(0);
    const Vec3 to = waypoint(1);
    const Vec3 chord = to - from;
    // `waypoint` wraps on open paths too, so their ends must use the chord instead of a neighbour
    // from the far end.
    const Vec3 leaving = _isLooped || segment > 0 ? (to - waypoint(-1)) * 0.5f : chord;
    const Vec3 arriving = _isLooped || segment + 2 < count ? (waypoint(2) - from) * 0.5f : chord;

    const float t = pathUnits - static_cast<float>(segment);
    return from +
           t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}

const std::vector<float>& DollyPath::Distances() const
{
    if (_distances.empty()) {
        _distances.push_back(0.0f);
        Vec3 previous = LocalPoint(0.0f);
        for (int sample = 1; sample <= SegmentCount() * SamplesPerSegment; ++sample) {
            const Vec3 point = LocalPoint(static_cast<float>(sample) / SamplesPerSegment);
            _distances.push_back(_distances.back() + glm::distance(previous, point));
            previous = point;
        }
    }
    return _distances;
}

}  // namespace Velmora
