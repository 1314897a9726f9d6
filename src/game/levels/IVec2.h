// A cell of the car park's grid, or an offset between two. The grid's Y is the world's z.
#pragma once

#include <fmt/core.h>

#include <compare>
#include <string>

namespace Velmora {

struct IVec2 {
    int X = 0;
    int Y = 0;

    std::string ToString() const { return fmt::format("({},{})", X, Y); }
    auto operator<=>(const IVec2&) const = default;
};

}  // namespace Velmora
