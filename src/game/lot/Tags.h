// The tags by which a car knows what it has touched.
#pragma once

#include <string_view>

namespace Velmora::Tags {

inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Obstacles = "Obstacles";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Grandma = "Grandma";

}  // namespace Velmora::Tags
