// A block of grid cells.
#pragma once

#include "game/levels/IVec2.h"

namespace Velmora {

struct CellRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    /// One past the last column.
    constexpr int Right() const { return X + Width; }
    /// One past the last row.
    constexpr int Top() const { return Y + Height; }

    constexpr bool Contains(IVec2 cell) const
    {
        return cell.X >= X && cell.X < Right() && cell.Y >= Y && cell.Y < Top();
    }

    constexpr bool Contains(const CellRect& other) const
    {
        // Checking the first cell and both far edges is enough, and a block contains itself.
        return Contains(IVec2{other.X, other.Y}) && other.Right() <= Right() && other.Top() <= Top();
    }

    constexpr bool Overlaps(const CellRect& other) const
    {
        // Strict comparisons keep blocks that merely touch apart: columns 0 to 1 and 2 to 3 do not
        // overlap.
        return other.X < Right() && X < other.Right() && other.Y < Top() && Y < other.Top();
    }

    constexpr CellRect Grown(int margin) const
    {
        // The size grows by the margin on both sides: 2 by 3 grown by 1 is 4 by 5.
        return {X - margin, Y - margin, Width + 2 * margin, Height + 2 * margin};
    }

    auto operator<=>(const CellRect&) const = default;
};

}  // namespace Velmora
