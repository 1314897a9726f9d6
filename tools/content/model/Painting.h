// Gives the faces of a shape their colours, material slots and texture coordinates.
#pragma once

#include "content/model/Solid.h"
#include "content/source/Value.h"

namespace Velmora::Content {

/// Applies the `color`, `slot` and `along` of `paint`, which is the part itself or a group around it, and then the
/// part's own `stripes`, `faces` and `uv`.
void PaintShape(Solid& solid, const Value& part, const Value& paint);

/// Darkens what is near y = 0, as the ground would by keeping light from it. `shade` is an amount, or [amount, height].
void ShadeNearGround(Solid& solid, const Value& shade);

}  // namespace Velmora::Content
