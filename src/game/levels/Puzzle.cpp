/*
 * Gives access to the walls by side, breaks their runs into single pieces, and formats levels and
 * their parts as text.
 */
#include "game/levels/Puzzle.h"

#include <fmt/format.h>

#include <utility>

namespace Velmora {

std::string CarData::ToString() const
{
    return fmt::format("[{}, {}, {}]", NameOf(Type), NameOf(Orientaion), Position.ToString());
}

const std::vector<WallSegment>& WallData::On(Orientation side) const
{
    if (OrientationExtensions::IsVertical(side)) {
        return side == Orientation::North ? North : South;
    }
    // Anything but the other three sides ends up here as East, so callers must pass a real side.
    return side == Orientation::West ? West : East;
}

std::vector<WallSegment>& WallData::On(Orientation side)
{
    // Casting const away is sound because this overload runs only on an object that is not const.
    return const_cast<std::vector<WallSegment>&>(std::as_const(*this).On(side));
}

std::vector<WallPiece> WallData::Pieces() const
{
    std::vector<WallPiece> pieces;
    for (const Orientation side : Sides) {
        for (const WallSegment& run : On(side)) {
            // A run from 2 to 5 gives pieces at 2, 3 and 4; one whose end is not beyond its start
            // gives none.
            for (int along = run.Start; along < run.End; ++along) {
                pieces.push_back({side, along});
            }
        }
    }
    return pieces;
}

std::string PuzzleIndex::ToString() const
{
    return fmt::format("{} : {}{} ", GlobalIndex, IsBoss ? 'B' : 'C', Index);
}

std::string Puzzle::ToString() const
{
    std::vector<std::string> cars;
    for (const CarData& car : Cars) {
        cars.push_back(car.ToString());
    }
    return fmt::format("[{}x{}, Cars:[{}]]", Width, Height, fmt::join(cars, ","));
}

}  // namespace Velmora
