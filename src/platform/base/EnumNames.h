// One table of names for an enumeration, for content files, logs and analytics.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Lists the members of an enumeration. Goes right after it, at namespace scope (for a nested enumeration, after the
/// class): `VELMORA_ENUM(Orientation, North, South, East, West);`
#define VELMORA_ENUM(Enum, ...)                                                                                        \
    [[maybe_unused]] constexpr auto EnumTable(Enum)                                                                    \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        return ::Velmora::MakeEnumTable(#__VA_ARGS__, std::array{__VA_ARGS__});                                        \
    }                                                                                                                  \
    static_assert(true)

namespace Velmora {

template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

template <class E, std::size_t Count>
constexpr std::array<EnumEntry<E>, Count> MakeEnumTable(std::string_view names, std::array<E, Count> values)
{
    std::array<EnumEntry<E>, Count> table{};
    for (std::size_t i = 0; i < Count; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::size_t length = std::min(names.find_first_of(", "), names.size());
        table[i] = {values[i], names.substr(0, length)};
        names.remove_prefix(length);
    }
    return table;
}

template <class E>
concept NamedEnum = requires(E value)
{
    EnumTable(value);
};

/// Every member with its name, in the order listed.
template <NamedEnum E>
inline constexpr auto EnumEntries = EnumTable(E{});

/// The first name of a value; empty for a value that has none.
template <NamedEnum E>
constexpr std::string_view NameOf(E value)
{
    for (const auto& entry : EnumEntries<E>) {
        if (entry.Value == value) {
            return entry.Name;
        }
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (const auto& entry : EnumEntries<E>) {
        if (entry.Name == name) {
            return entry.Value;
        }
    }
    return std::nullopt;
}

}  // namespace Velmora
