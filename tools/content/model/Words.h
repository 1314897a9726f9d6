// The small vocabulary that shapes, paints and groups share.
#pragma once

#include "content/model/Solid.h"
#include "content/source/Value.h"

#include <set>
#include <string_view>

namespace Velmora::Content {

/// "x", "y" or "z" as an index into a vector.
int ReadAxis(const Value& word);

/// The sides that a word such as "top" or "sides" stands for.
std::set<Side> SidesNamed(std::string_view word, const Value& where);

/// The sides that a part's `hide` names.
std::set<Side> HiddenSides(const Value& part);

/// A whole number of sides, steps or copies, from `least` up to a limit that keeps a slip from exhausting memory.
int ReadCount(const Value& part, std::string_view key, int fallback, int least = 1);

float ReadPositive(const Value& value);

}  // namespace Velmora::Content
