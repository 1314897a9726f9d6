// Lays what the user of a template wrote over what the template gave.
#pragma once

#include "content/source/Value.h"

namespace Velmora::Content {

/// Maps merge key by key, `children` are appended, null changes nothing and anything else replaces. The tags
/// `!replace`, `!append` and `!remove` say otherwise.
Value Merge(const Value& base, const Value& changes);

/// Merges each value of `overrides` into the descendant whose path of names is its key.
Value OverrideDescendants(Value root, const Value& overrides);

}  // namespace Velmora::Content
