// The shapes that a recipe can name, and how each is read.
#pragma once

#include "content/model/Solid.h"
#include "content/source/Value.h"

#include <span>
#include <string_view>
#include <vector>

namespace Velmora::Content {

struct Shape {
    std::string_view Name;               ///< The key that holds its size or its points.
    std::vector<std::string_view> Keys;  ///< Its options, beyond those that every shape has.
    float CreaseDegrees;
    /// Gives faces whose sides are named, and that have neither normals nor paint yet.
    Solid (*Build)(const Value& size, const Value& part);
};

std::span<const Shape> Shapes();

}  // namespace Velmora::Content
