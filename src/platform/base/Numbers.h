// Reads numbers from text and from other numbers, whatever the device's locale, and never past what a type can hold.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Velmora {

template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// None unless the whole text is one number that fits the type. "inf" and "nan" count as floating-point numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The number as a `To`, or none when `To` cannot hold it. Every number that comes from outside the game passes here
/// before it is used, since a cast of one that does not fit is undefined. A floating-point number becomes a whole one
/// by rounding half to even; infinities and NaN fit no whole type.
template <Numeric To, Numeric From>
std::optional<To> ConvertNumber(From number)
{
    if constexpr (std::integral<From> && std::integral<To>) {
        return std::in_range<To>(number) ? std::optional(static_cast<To>(number)) : std::nullopt;
    } else if constexpr (std::integral<To>) {
        // Both bounds are powers of two, which every floating-point type holds exactly.
        constexpr From end = From(2) * From(std::numeric_limits<To>::max() / 2 + 1);
        constexpr From start = std::is_signed_v<To> ? -end : From(0);
        const From whole = std::nearbyint(number);
        return whole >= start && whole < end ? std::optional(static_cast<To>(whole)) : std::nullopt;
    } else if constexpr (std::floating_point<From>) {
        const bool fits = !std::isfinite(number) || std::abs(number) <= std::numeric_limits<To>::max();
        return fits ? std::optional(static_cast<To>(number)) : std::nullopt;
    } else {
        return static_cast<To>(number);
    }
}

/// The sum, or the nearer end of the type's range when the true sum lies beyond it: for a count that should stop at
/// its greatest value rather than wrap round to a negative one.
template <std::integral T>
constexpr T SaturatingAdd(T left, T right)
{
    T sum{};
    if (!__builtin_add_overflow(left, right, &sum)) {
        return sum;
    }
    return right < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace Velmora
