// Lookups in a loose dictionary, whose entries may be missing or of any kind.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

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

}  // namespace Velmora::DictionaryExtension
