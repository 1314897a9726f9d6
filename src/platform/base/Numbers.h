// Reads numbers from text, whatever the device's locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Velmora {

/// None unless the whole text is one number that fits the type. "inf" and "nan" count as floating-point numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Velmora
