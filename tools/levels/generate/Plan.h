// What a level should be like, given its place in the sequence: the difficulty curve.
#pragma once

#include "levels/check/Likeness.h"
#include "levels/generate/Dice.h"
#include "levels/solve/Solver.h"

#include <span>

namespace Velmora::Levels {

inline constexpr int ClassicCount = 5200;
inline constexpr int BossCount = 1100;
inline constexpr int BossBegin = 10;
inline constexpr int BossInterval = 5;
/// More would make a boss a chore, and slow to draw.
inline constexpr int MaxCars = 72;

/// How the cars are laid out before the gaps are filled.
enum class Pattern { Jumble, Rows, Rings, Spiral, Weave, Pinwheels, Herringbone };

enum class Symmetry { None, Mirror, HalfTurn, Kaleidoscope };

/// The flips that leave a lot as it is, the one that does nothing first.
std::span<const Flip> FlipsOf(Symmetry symmetry);

struct Plan {
    int Width = 0;
    int Height = 0;
    /// From 0 for a breather to 100 for the hardest of its size.
    int Effort = 0;
    Pattern Layout = Pattern::Jumble;
    Symmetry Balance = Symmetry::None;
    int LongestCar = CarTypeExtension::MaxLength;
    bool FavoursLongCars = false;
    /// The share of the lot's edge to wall in, in percent.
    int Walls = 0;
    int Obstacles = 0;
    int Grandmas = 0;
    /// The level needs at least one shunt if these allow any.
    ShuntLimits Shunts{0, 0};
    /// How many cars the lot holds, both included.
    int LeastCars = 1;
    int MostCars = MaxCars;
    /// Something is new in this level, so all that is planned must really be there.
    bool IsDebut = false;
};

Plan PlanLevel(bool isBoss, int index, Dice& dice);

}  // namespace Velmora::Levels
