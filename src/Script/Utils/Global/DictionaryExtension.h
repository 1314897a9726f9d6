// Lookups in a loose dictionary, whose entries may be missing or of any kind.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::DictionaryExtension {

/// Nothing unless the entry is text.
std::optional<std::string> GetString(const Json& dictionary, std::string_view key);

/// Null unless the entry is a dictionary.
const Json* GetDictionary(const Json& dictionary, std::string_view key);

/// Converts numbers (halves go to the even neighbour), numeric text, booleans and null.
int GetInt(const Json& dictionary, std::string_view key, int fallback = 0);

/// A whole number in any of the forms in which the game reads one: an integer, a number whose fraction is zero, or text
/// written as `GetInt` parses it ("12", " +12"), though at 64 bits, so that "4294967298" is one here where `GetInt`
/// refuses it. None for a true fraction, for what lies beyond 64 bits and for every other kind, where rounding or a
/// default would make up a number that was never written.
std::optional<std::int64_t> WholeNumberInAnyForm(const Json& value);

}  // namespace Velmora::DictionaryExtension
