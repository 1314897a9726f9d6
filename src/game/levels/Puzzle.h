// One level: a car park with its cars, walls, obstacles and grandmas, and its place in the sequence of levels.
#pragma once

#include "game/levels/CarTypeExtension.h"
#include "game/levels/CellRect.h"
#include "game/levels/Orientation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmora {

struct CarData {
    CarType Type = CarType::Car2_3;
    /// The way its front points.
    Orientation Orientaion = Orientation::North;
    /// Its south-west cell.
    IVec2 Position;

    bool IsVertical() const { return OrientationExtensions::IsVertical(Orientaion); }

    CellRect Footprint() const
    {
        const int length = CarTypeExtension::Length(Type);
        return IsVertical() ? CellRect{Position.X, Position.Y, CarTypeExtension::Width, length}
                            : CellRect{Position.X, Position.Y, length, CarTypeExtension::Width};
    }

    std::string ToString() const;
    bool operator==(const CarData&) const = default;
};

/// A run of wall along one side, with a piece on each cell from `Start` up to, but not on, `End`.
struct WallSegment {
    int Start = 0;
    int End = 0;

    bool operator==(const WallSegment&) const = default;
};

/// One cell's length of wall.
struct WallPiece {
    Orientation Side;
    /// A column on the north and south sides, and a row on the others.
    int Along;
};

struct WallData {
    static constexpr std::array Sides{Orientation::North, Orientation::South, Orientation::West, Orientation::East};

    std::vector<WallSegment> North;
    std::vector<WallSegment> South;
    std::vector<WallSegment> West;
    std::vector<WallSegment> East;

    /// The runs on one of the four `Sides`.
    const std::vector<WallSegment>& On(Orientation side) const;
    std::vector<WallSegment>& On(Orientation side);
    /// Side by side in the order of `Sides`, and run by run.
    std::vector<WallPiece> Pieces() const;

    bool operator==(const WallData&) const = default;
};

struct GrandmaData {
    /// The corners of her path, which she walks there and back without end.
    std::vector<IVec2> PathPoints;

    bool operator==(const GrandmaData&) const = default;
};

struct PuzzleIndex {
    bool IsBoss = false;
    /// From 0, among the classic or among the boss levels.
    int Index = 0;
    /// From 0, among all levels: the player's level number.
    int GlobalIndex = 0;

    std::string ToString() const;
    bool operator==(const PuzzleIndex&) const = default;
};

struct Puzzle {
    /// Set by the store, like `DataVersion`; neither is in the level's file.
    PuzzleIndex Index;
    std::uint32_t DataVersion = 0;

    int Width = 0;
    int Height = 0;
    std::vector<CarData> Cars;
    WallData Wall;
    std::vector<IVec2> Obstacles;
    std::vector<GrandmaData> Grandmas;

    CellRect Cells() const { return {0, 0, Width, Height}; }
    /// How many cells long a side of the car park is.
    int SideLength(Orientation side) const { return OrientationExtensions::IsVertical(side) ? Width : Height; }

    /// The level's caption in the player's language.
    std::string GetDisplayName() const;

    std::string ToString() const;
    bool operator==(const Puzzle&) const = default;
};

}  // namespace Velmora
