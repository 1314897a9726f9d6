// Comparison of floats that allows for rounding.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::MathExtension {

inline bool Approximately(float a, float b)
{
    constexpr float RelativeTolerance = 0.000001f;
    constexpr float LeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), LeastTolerance);
}

}  // namespace Velmora::MathExtension
