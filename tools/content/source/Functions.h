// The operators and functions of expressions.
#pragma once

#include "content/source/Value.h"

#include <string_view>
#include <vector>

namespace Velmora::Content {

/// Arithmetic works on numbers and, item by item, on lists of them; "+" also joins texts.
Value ApplyOperator(std::string_view sign, const Value& left, const Value& right, Location where);

Value CallFunction(std::string_view name, std::vector<Value> arguments, Location where);

/// The whole numbers from `first` up to, but without, `end`.
Value MakeRange(int first, int end, Location where);

}  // namespace Velmora::Content
