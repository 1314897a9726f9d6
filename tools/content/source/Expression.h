// The small language between `$(` and `)`, and the texts that hold such expressions.
#pragma once

#include "content/source/Value.h"

#include <functional>
#include <string_view>

namespace Velmora::Content {

/// Gives the value of a name, or throws.
using NameLookup = std::function<Value(std::string_view name, Location where)>;

Value Evaluate(std::string_view expression, Location where, const NameLookup& lookup);

/// A text that is one `$name.field` or `$(expression)` becomes that value, whatever its shape. In a longer text each
/// of them is replaced by its value as text, and `$$` by a dollar sign.
Value Interpolate(std::string_view text, Location where, const NameLookup& lookup);

/// Null, false, zero and whatever is empty count as false.
bool IsTrue(const Value& value);

}  // namespace Velmora::Content
