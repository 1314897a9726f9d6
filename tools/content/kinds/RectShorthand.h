// The ways in which an author may write a node's `rect`.
#pragma once

#include "content/source/Value.h"
#include "engine/scene/RectTransform.h"

namespace Velmora::Content {

RectTransform::Placement ReadRect(const Value& rect);

/// Left, bottom, right and top, from one number, from [sideways, up and down], from [left, top, right, bottom] or from
/// a map of those names.
glm::vec4 ReadSides(const Value& sides);

}  // namespace Velmora::Content
