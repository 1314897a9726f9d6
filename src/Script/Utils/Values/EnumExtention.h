// Short ways from an enumeration value to its name and back, through one mapper for each enumeration.
#pragma once

#include "Script/Utils/Values/EnumMapper.h"

#include <bit>
#include <type_traits>
#include <typeindex>

namespace Velmora::Script::Utils::EnumExtention {

/// Makes the type's mapper from `members`, unless it has one already.
const EnumMapper& MapEnum(std::type_index type, std::vector<EnumMapper::Member> members);
const EnumMapper* TryGetEnumStringMapper(std::type_index type);

template <class E>
constexpr int AsInt(E value)
{
    static_assert(std::is_enum_v<E>, "type is not enum");
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "type size mismatch");
    return static_cast<int>(value);
}

template <class E>
constexpr E AsEnum(int value)
{
    return static_cast<E>(value);
}

template <class Value, class E>
constexpr Value AsValue(E value)
{
    return std::bit_cast<Value>(value);
}

template <NamedEnum E>
const EnumMapper& MapEnum()
{
    static const EnumMapper* const mapper = [] {
        std::vector<EnumMapper::Member> members;
        for (const auto& entry : EnumEntries<E>) {
            members.push_back({AsInt(entry.Value), entry.Name});
        }
        return &MapEnum(typeid(E), std::move(members));
    }();
    return *mapper;
}

/// The first and the last member in the mapper's order.
template <NamedEnum E>
E StartEnum()
{
    return AsEnum<E>(MapEnum<E>().StartValue());
}

template <NamedEnum E>
E EndEnum()
{
    return AsEnum<E>(MapEnum<E>().EndValue());
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view Str(E value)
{
    return MapEnum<E>().GetEnumString(AsInt(value));
}

template <NamedEnum E>
std::string GetEnumStringToLower(E value)
{
    return MapEnum<E>().GetEnumStringToLower(AsInt(value));
}

template <NamedEnum E>
std::optional<E> GetEnumVal(std::string_view name)
{
    return ParseEnum<E>(name);
}

/// Empty for a number that is no member.
template <NamedEnum E>
std::optional<E> GetEnumVal(int value)
{
    return ParseEnum<E>(NameOf(AsEnum<E>(value)));
}

template <NamedEnum E>
std::optional<E> GetEnumValFromLowerStr(std::string_view name)
{
    const std::optional<int> value = MapEnum<E>().GetIntValFromLowerStr(name);
    return value ? std::optional(AsEnum<E>(*value)) : std::nullopt;
}

}  // namespace Velmora::Script::Utils::EnumExtention
