/*
 * Turns cells of a level's grid into world points and measures drives along the ring road around
 * it. Both jobs rest on two rectangles that the constructor fixes once: the park with its verge,
 * and the road's centre line. `GetRoadSegment` sorts a point to a side of the road and
 * `GetRoadEnd` gives the corner where that side ends; `GetRoadPointsDistance` uses the two to go
 * from side to side.
 */
#include "game/lot/Metrics.h"

namespace Velmora {
namespace {

constexpr float Verge = 1;
constexpr float HalfCell = 0.5f;
/// How far beyond the north road the gate stands.
constexpr float ExitSetback = 3;

// Relies on the enumerators standing in driving order. `West` would give `NotOnRoad`.
RoadSegment After(RoadSegment segment)
{
    return static_cast<RoadSegment>(static_cast<int>(segment) + 1);
}

}  // namespace

// Members are initialised in the order the class declares them, so `RoadWidth` already holds its 3
// when the centre line is computed. A 6 by 6 grid has its corner at -3, its park from -4 to 4, and
// a centre line of size 11, from -5.5 to 5.5.
Metrics::Metrics(const Puzzle& puzzle)
    : MaxRows(puzzle.Height), MaxCols(puzzle.Width), LeftBottom(-MaxCols * 0.5f, 0, -MaxRows * 0.5f),
      _parkRect(Rect::FromCenter({0, 0}, Vec2(MaxCols, MaxRows) + 2 * Verge)),
      _roadCenterRect(Rect::FromCenter({0, 0}, _parkRect.Size() + RoadWidth))
{
}

Vec3 Metrics::GetCarPosition(const CarData& car) const
{
    const CellRect cells = car.Footprint();
    return At(cells.X + cells.Width * 0.5f, cells.Y + cells.Height * 0.5f);
}

Vec3 Metrics::GetObstaclesPos(IVec2 cell) const
{
    return At(cell.X + HalfCell, cell.Y + HalfCell);
}

Vec3 Metrics::GetNorthWallPosition(int x) const
{
    return At(x + HalfCell, MaxRows + WALL_MARGIN);
}

Vec3 Metrics::GetSouthWallPosition(int x) const
{
    return At(x + HalfCell, -WALL_MARGIN);
}

Vec3 Metrics::GetWestWallPosition(int y) const
{
    return At(-WALL_MARGIN, y + HalfCell);
}

Vec3 Metrics::GetEastWallPosition(int y) const
{
    return At(MaxCols + WALL_MARGIN, y + HalfCell);
}

Vec3 Metrics::GetExitPosition() const
{
    // On a 6 by 6 grid the park ends at z 4 and the road at 7, so this gives x -4 and z 10.
    return {_parkRect.XMin(), 0, GetNorthScenePos() + ExitSetback};
}

RoadSegment Metrics::GetRoadSegment(Vec3 point) const
{
    // The four areas do not overlap, so the order of the tests is free. There is no outer bound: a
    // point far beyond the road still belongs to a side.
    if (point.x > _parkRect.XMin() && point.z > _parkRect.YMax()) {
        return RoadSegment::North;
    }
    if (point.x > _parkRect.XMax() && point.z < _parkRect.YMax()) {
        return RoadSegment::East;
    }
    if (point.x < _parkRect.XMax() && point.z < _parkRect.YMin()) {
        return RoadSegment::South;
    }
    if (point.x < _parkRect.XMin() && point.z > _parkRect.YMin()) {
        return RoadSegment::West;
    }
    // Besides the inside of the park, this takes in points exactly on a dividing line, because the
    // comparisons are strict.
    return RoadSegment::NotOnRoad;
}

Vec3 Metrics::GetRoadEnd(RoadSegment segment) const
{
    switch (segment) {
    case RoadSegment::North:
        return {GetEastBorderPos(), 0, GetNorthBorderPos()};
    case RoadSegment::East:
        return {GetEastBorderPos(), 0, GetSouthBorderPos()};
    case RoadSegment::South:
        return {GetWestBorderPos(), 0, GetSouthBorderPos()};
    default:
        return {Unreachable, 0, Unreachable};
    }
}

float Metrics::GetRoadSegmentLength(RoadSegment segment) const
{
    switch (segment) {
    case RoadSegment::North:
    case RoadSegment::South:
        return _roadCenterRect.Width;
    case RoadSegment::East:
    case RoadSegment::West:
        return _roadCenterRect.Height;
    default:
        return 0;
    }
}

float Metrics::GetRoadPointsDistance(Vec3 to, Vec3 from) const
{
    const RoadSegment last = GetRoadSegment(to);
    RoadSegment side = GetRoadSegment(from);
    if (last == RoadSegment::NotOnRoad || side == RoadSegment::NotOnRoad) {
        return Unreachable;
    }
    // Works because the enumerators compare in driving order.
    if (last < side) {
        return -1;
    }
    float distance = 0;
    // `last` is not before `side`, so the loop ends at `West` at the latest and never asks for its
    // end. On a 6 by 6 grid, from (0, 5.5) to (5.5, 0) in x and z: 5.5 - 1.5 to the corner, then
    // 5.5, makes 9.5.
    for (; side != last; side = After(side)) {
        // A car cuts each corner by half the road's width.
        distance += glm::distance(from, GetRoadEnd(side)) - RoadWidth / 2;
        from = GetRoadEnd(side);
    }
    return distance + glm::distance(from, to);
}

}  // namespace Velmora
