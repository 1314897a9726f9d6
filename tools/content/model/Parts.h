// Builds the tree of shapes and groups in a model recipe. docs/models.md describes the language.
#pragma once

#include "content/model/Solid.h"
#include "content/source/Value.h"

namespace Velmora::Content {

/// A whole recipe is itself one part: a shape, or a group of further parts.
Solid BuildParts(const Value& recipe);

}  // namespace Velmora::Content
