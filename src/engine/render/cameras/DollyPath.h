// A smooth curve through waypoints, for a camera or an object to travel along.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

#include <vector>

namespace Velmora {

/// How a place on a path is counted: in waypoints, in units of length, or from 0 to 1 by length.
enum class PositionUnits { PathUnits, Distance, Normalized };
VELMORA_ENUM(PositionUnits, PathUnits, Distance, Normalized);

class DollyPath final : public Component {
public:
    static void Describe(TypeBuilder<DollyPath>& type);

    /// In the node's own space, as lengths are.
    void SetWaypoints(std::vector<Vec3> waypoints, bool isLooped = false);
    float Length() const;
    /// The position at which it ends.
    float End(PositionUnits units) const;

    /// Clamped to the path, or wrapped on a looped one.
    float Standardize(float position, PositionUnits units) const;

    /// In the world.
    Vec3 PointAt(float position, PositionUnits units) const;

private:
    int SegmentCount() const;
    float ToPathUnits(float position, PositionUnits units) const;
    Vec3 LocalPoint(float pathUnits) const;
    const std::vector<float>& Distances() const;

    std::vector<Vec3> _waypoints;
    bool _isLooped = false;
    mutable std::vector<float> _distances;
};

}  // namespace Velmora
