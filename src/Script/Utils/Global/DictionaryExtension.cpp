/*
 * Reads entries of a JSON dictionary as text, number or nested dictionary, checking the kind
 * before converting. The lookups by key share one search that gives a pointer into the dictionary,
 * or null. A nested dictionary is handed out as such a pointer, so it lives no longer than the one
 * it came from.
 */
#include "Script/Utils/Global/DictionaryExtension.h"

#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Values/StringConvertTo.h"
#include "platform/base/Json.h"

#include <cmath>

namespace Velmora::DictionaryExtension {

namespace {

const Json* Find(const Json& dictionary, std::string_view key)
{
    const auto found = dictionary.find(std::string(key));
    return found == dictionary.end() ? nullptr : &*found;
}

std::optional<int> ToInt(const Json& value)
{
    if (value.is_number()) {
        return NumberOf<int>(value);
    }
    if (value.is_string()) {
        return TextUtils::ParseInt(value.get_ref<const std::string&>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    // Null counts as 0, not as missing. A list or a dictionary gives nothing, and GetInt then uses
    // its fallback.
    return value.is_null() ? std::optional(0) : std::nullopt;
}

}  // namespace

std::optional<std::string> GetString(const Json& dictionary, std::string_view key)
{
    const Json* value = Find(dictionary, key);
    return value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
}

const Json* GetDictionary(const Json& dictionary, std::string_view key)
{
    const Json* value = Find(dictionary, key);
    return value && value->is_object() ? value : nullptr;
}

int GetInt(const Json& dictionary, std::string_view key, int fallback)
{
    const Json* value = Find(dictionary, key);
    return value ? ToInt(*value).value_or(fallback) : fallback;
}

std::optional<std::int64_t> WholeNumberInAnyForm(const Json& value)
{
    // Taken before the real numbers, so that a large integer does not pass through a
    // floating-point value and lose digits.
    if (value.is_number_integer()) {
        return NumberOf<std::int64_t>(value);
    }
    if (const auto* real = value.get_ptr<const Json::number_float_t*>()) {
        // 3.0 equals its truncation and passes; 3.5 does not. NaN equals nothing, so it is refused
        // too.
        return std::trunc(*real) == *real ? NumberOf<std::int64_t>(value) : std::nullopt;
    }
    if (value.is_string()) {
        // The rule by which `TextUtils::ParseInt` reads text, at the width of the document's integers.
        return Toolkit::StringConvertTo<std::int64_t>::TryConvertWithType(value.get_ref<const std::string&>());
    }
    return std::nullopt;
}

}  // namespace Velmora::DictionaryExtension
