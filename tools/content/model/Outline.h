// Flat figures from which solids are extruded and turned: rounding, insetting and filling them.
#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Velmora::Content {

struct OutlinePoint {
    Vec2 Position;
    float Radius = 0;   ///< Rounds the corner.
    bool Soft = false;  ///< The stretch from here to the next point belongs to a rounded corner.
};

using Outline = std::vector<OutlinePoint>;

/// Positive when the points run clockwise, with x to the right and y up.
float ClockwiseArea(const Outline& outline);

/// Whether two stretches of the closed outline cross.
bool CrossesItself(const Outline& outline);

/// Moves every side of a closed clockwise outline inwards, and replaces each corner that has a radius by an arc of
/// `steps` stretches. The result has as many points for one `inset` as for another, so that they can be joined.
Outline RoundClosed(const Outline& outline, int steps, float inset = 0);

/// The same for a line with two ends, which stay as they are.
Outline RoundOpen(const Outline& outline, int steps);

/// Convex pieces that cover a clockwise outline, which may be concave.
std::vector<std::vector<Vec2>> Fill(const Outline& outline);

}  // namespace Velmora::Content
