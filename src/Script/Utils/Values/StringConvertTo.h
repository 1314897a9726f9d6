// Converts text to a number, a boolean or text, whatever the device's locale.
#pragma once

#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Toolkit.h"
#include "platform/base/Numbers.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmora::Script::Utils {

// Both entry points share `Convert` and differ in how they report failure: one throws, the other
// returns nothing.
template <class T>
struct StringConvertTo {
    /// Throws `std::invalid_argument` for a text that does not convert.
    static T EnsureConvertWithType(std::string_view text)
    {
        if (std::optional<T> value = Convert(text)) {
            return *std::move(value);
        }
        throw std::invalid_argument("cannot convert \"" + std::string(text) + '"');
    }

    static std::optional<T> TryConvertWithType(std::string_view text)
    {
        // Empty text counts as absent even when `T` is a string, where `EnsureConvertWithType`
        // would return it as a value.
        return text.empty() ? std::nullopt : Convert(text);
    }

private:
    static std::optional<T> Convert(std::string_view text)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            // " TRUE " gives true, while "1" or "yes" gives nothing.
            const std::string word = TextUtils::ToLower(TextUtils::Trim(text));
            return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
        } else {
            text = TextUtils::Trim(text);
            // "+5" is parsed as "5". "+-5" keeps its plus, since without it the rest would pass as
            // -5.
            if (text.starts_with('+') && !text.starts_with("+-")) {
                text.remove_prefix(1);
            }
            return ParseNumber<T>(text);
        }
    }
};

}  // namespace Velmora::Script::Utils
