// The tutorial's coarse idea of which cells are taken. It knows the cars only where the level file puts them.
#pragma once

#include "game/levels/Puzzle.h"

#include <set>

namespace Velmora {

class TutorialMap {
public:
    /// With every car, wall and obstacle marked.
    explicit TutorialMap(const Puzzle& puzzle);

    /// A car's mark is one cell larger than the car to the north and east, so clearing it may bite into a neighbour's.
    void MarkCar(const CarData& car, bool isTaken);

    /// A free way out, north before south and west before east; `Unknown` when there is none.
    Orientation GetMoveOritention(const CarData& car) const;

private:
    // Both corners belong to the block.
    void Mark(IVec2 first, IVec2 last, bool isTaken = true);
    bool IsFree(IVec2 first, IVec2 last) const;

    int _width;
    int _height;
    std::set<IVec2> _taken;
};

}  // namespace Velmora
