// Fills a part of the lot with cars: first in a pattern, then wherever one still fits.
#pragma once

#include "levels/generate/Plan.h"

namespace Velmora::Levels {

/// Cars that only lie side by side and have no walls around them can always be cleared, so any packing will do.
std::vector<CarData> ParkCars(const CellRect& area, const Plan& plan, Dice& dice);

/// The distinct images of some cells under a symmetry of the area, the cells themselves first.
std::vector<CellRect> ImagesOf(const CellRect& cells, Symmetry symmetry, const CellRect& area);

}  // namespace Velmora::Levels
