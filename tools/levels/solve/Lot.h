// A car park in play, as one word of bits for each row and column, so that a car's way is found in a few instructions.
#pragma once

#include "game/levels/Puzzle.h"
#include "game/levels/Soundness.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace Velmora::Levels {

/// Which cells are taken. Bit 0 of a line is the wall before its first cell, and the bit after its last the other wall.
class CellBits {
public:
    void Flip(const CellRect& cells)
    {
        for (int y = cells.Y; y < cells.Top(); ++y) {
            _rows[y + 1] ^= Run(cells.X, cells.Width);
        }
        for (int x = cells.X; x < cells.Right(); ++x) {
            _columns[x + 1] ^= Run(cells.Y, cells.Height);
        }
    }

    void Take(IVec2 cell)
    {
        _rows[cell.Y + 1] |= Run(cell.X, 1);
        _columns[cell.X + 1] |= Run(cell.Y, 1);
    }

    bool IsFree(const CellRect& cells) const
    {
        std::uint64_t taken = 0;
        for (int y = cells.Y; y < cells.Top(); ++y) {
            taken |= _rows[y + 1];
        }
        return (taken & Run(cells.X, cells.Width)) == 0;
    }

    /// How many cells a car can slide before it is stopped; none when nothing stops it.
    std::optional<int> Room(const CellRect& car, Orientation direction) const
    {
        const auto [above, below] = Lanes(car);
        if (direction == Orientation::North || direction == Orientation::East) {
            return above ? std::optional(std::countr_zero(above)) : std::nullopt;
        }
        return below ? std::optional(std::countl_zero(below)) : std::nullopt;
    }

    bool HasWayOut(const CellRect& car) const
    {
        const auto [above, below] = Lanes(car);
        return above == 0 || below == 0;
    }

private:
    /// What stands in a car's two lanes: to the north or east from the lowest bit up, the other way from the highest
    /// down.
    std::pair<std::uint64_t, std::uint64_t> Lanes(const CellRect& car) const
    {
        if (car.Height > car.Width) {
            const std::uint64_t lanes = _columns[car.X + 1] | _columns[car.X + 2];
            return {lanes >> (car.Top() + 1), lanes << (63 - car.Y)};
        }
        const std::uint64_t lanes = _rows[car.Y + 1] | _rows[car.Y + 2];
        return {lanes >> (car.Right() + 1), lanes << (63 - car.X)};
    }

    static std::uint64_t Run(int start, int length) { return ((std::uint64_t{1} << length) - 1) << (start + 1); }

    std::array<std::uint64_t, Soundness::MaxSide + 2> _rows{};
    std::array<std::uint64_t, Soundness::MaxSide + 2> _columns{};
};

/// One swipe.
struct Move {
    /// The car's place in the level file.
    int Car = 0;
    Orientation Direction = Orientation::Unknown;
    /// Where the car stands before it.
    CellRect From;
    /// Where a shunt leaves it; none when it drives out onto the road.
    std::optional<CellRect> To;

    bool IsShunt() const { return To.has_value(); }
    bool operator==(const Move&) const = default;
};

class Lot {
public:
    /// The level must be sound.
    explicit Lot(const Puzzle& puzzle);

    /// The cars that have not left, by their place in the level file.
    const std::vector<int>& Parked() const { return _parked; }

    /// The two ways along a car's axis, forwards first.
    std::array<Orientation, 2> Directions(int car) const { return _cars[car].Directions; }

    /// What a swipe would do. A car with no room is "shunted" to where it stands.
    Move Swipe(int car, Orientation direction) const;

    bool CanLeave(int car) const { return _taken.HasWayOut(_cars[car].Cells); }

    /// A swipe that takes the car out, if there is one.
    std::optional<Move> FindExit(int car) const;

    void Play(const Move& move);
    void UndoShunt(const Move& shunt);

private:
    struct Car {
        CellRect Cells;
        std::array<Orientation, 2> Directions;
    };

    CellBits _taken;
    std::vector<Car> _cars;
    std::vector<int> _parked;
};

Orientation Opposite(Orientation direction);

CellRect Shifted(CellRect cells, Orientation direction, int distance);

/// The cell just outside the lot on which a piece of wall stands.
IVec2 WallCell(const Puzzle& puzzle, Orientation side, int along);

}  // namespace Velmora::Levels
