// Where everything of one level stands: the grid, centred on the origin, and the one-way ring road around it.
#pragma once

#include "engine/base/Math.h"
#include "game/levels/Puzzle.h"

#include <limits>

namespace Velmora {

/// The sides of the ring road in the order a car drives them, clockwise. The exit is at the end of `West`.
enum class RoadSegment { North, East, South, West, NotOnRoad };
VELMORA_ENUM(RoadSegment, North, East, South, West, NotOnRoad);

/// The y of its rectangles is the world's z.
class Metrics {
public:
    /// How far outside the cells a wall stands.
    static constexpr float WALL_MARGIN = 0.8f;
    /// The distance to a place that cannot be reached by road.
    static constexpr float Unreachable = std::numeric_limits<float>::max();

    explicit Metrics(const Puzzle& puzzle);

    int MaxRows;
    int MaxCols;
    float RoadWidth = 3;
    /// The south-west corner of cell (0, 0).
    Vec3 LeftBottom;
    /// The ground that the camera shows. The camera fit sets it.
    Rect VisibleRect;

    /// The cells and the verge of one unit around them.
    const Rect& ParkRect() const { return _parkRect; }
    /// The ring road's centre line.
    const Rect& RoadCenterRect() const { return _roadCenterRect; }

    Vec3 GetParkCenter() const { return Vec3(0); }
    /// The centre of the car's footprint.
    Vec3 GetCarPosition(const CarData& car) const;
    /// The centre of a cell.
    Vec3 GetObstaclesPos(IVec2 cell) const;
    Vec3 GetNorthWallPosition(int x) const;
    Vec3 GetSouthWallPosition(int x) const;
    Vec3 GetWestWallPosition(int y) const;
    Vec3 GetEastWallPosition(int y) const;
    Vec3 GetExitPosition() const;

    // The centre line of each side of the road.
    float GetNorthBorderPos() const { return _roadCenterRect.YMax(); }
    float GetSouthBorderPos() const { return _roadCenterRect.YMin(); }
    float GetEastBorderPos() const { return _roadCenterRect.XMax(); }
    float GetWestBorderPos() const { return _roadCenterRect.XMin(); }

    // Its outer edge, where the scenery begins.
    float GetNorthScenePos() const { return _parkRect.YMax() + RoadWidth; }
    float GetSouthScenePos() const { return _parkRect.YMin() - RoadWidth; }
    float GetEastScenePos() const { return _parkRect.XMax() + RoadWidth; }
    float GetWestScenePos() const { return _parkRect.XMin() - RoadWidth; }

    bool IsInsidePark(Vec3 point) const { return _parkRect.Contains({point.x, point.z}); }

    /// Each corner belongs to the side that leads into it.
    RoadSegment GetRoadSegment(Vec3 point) const;
    /// The corner at which a side's centre line ends. `West` has none, and gives a point that is `Unreachable`.
    Vec3 GetRoadEnd(RoadSegment segment) const;
    float GetRoadSegmentLength(RoadSegment segment) const;

    /// How far a car at `from` has to drive to reach `to`: -1 when it has left that side behind, and without a sign
    /// on its own side. `Unreachable` when either is off the road.
    float GetRoadPointsDistance(Vec3 to, Vec3 from) const;

private:
    /// A point given in cells from `LeftBottom`.
    Vec3 At(float x, float z) const { return LeftBottom + Vec3(x, 0, z); }

    Rect _parkRect;
    Rect _roadCenterRect;
};

}  // namespace Velmora
