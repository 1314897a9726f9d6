// How different two colours look: CIEDE2000, over CIELAB with the D65 white of sRGB.
#pragma once

#include "engine/base/Color.h"

namespace Velmora {

struct Lab {
    double L = 0;
    double A = 0;
    double B = 0;
};

/// Alpha is ignored.
Lab ToLab(Color color);

/// About 1 is the least difference that the eye can see side by side, 2 to 10 one that it sees at a glance between
/// patches, and 20 or more one between colours that no one would call the same.
double ColorDifference(const Lab& first, const Lab& second);
double ColorDifference(Color first, Color second);

}  // namespace Velmora
