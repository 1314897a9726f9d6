// Lays out the grandmas' paths, and what they leave of the lot to park on.
#pragma once

#include "levels/generate/Plan.h"

namespace Velmora::Levels {

struct Ground {
    std::vector<GrandmaData> Grandmas;
    /// The lot without the paths along its edges. Symmetry is about its centre.
    CellRect Bounds;
    /// `Bounds`, in two parts when a path runs through it.
    std::vector<CellRect> Areas;
};

/// Every leg runs the whole way across the lot, so cars only ever cross a path.
Ground LayFootpaths(const Plan& plan, Dice& dice);

}  // namespace Velmora::Levels
