/*
 * Turns a fraction into a coarse text, cut to the step of the highest threshold it reaches.
 */
#include "ads/config/DoublePrecision.h"

#include <fmt/format.h>

#include <cmath>

namespace Velmora {

std::string DoublePrecision::Format(double value) const
{
    double step = FinestStep;
    for (std::size_t i = 1; i < Precisions.size(); ++i) {
        if (Precisions[i].Threhold <= value) {
            step = Precisions[i].Value;
        }
    }
    // With {0, 0.1} and {20, 1}, 25.7 takes step 1 and gives "25.0".
    const double steps = std::trunc(value / step);
    return fmt::format("{:.{}f}", steps == 0 ? 0.0 : steps * step, Decimals);  // Never "-0.0".
}

}  // namespace Velmora
