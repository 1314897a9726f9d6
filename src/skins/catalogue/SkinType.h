// The four kinds of skin.
#pragma once

#include "platform/base/EnumNames.h"

#include <array>

namespace Velmora {

/// A `Guard` is a grandma.
enum class SkinType { BeforeStart = -1, Car, Exhaust, Theme, Guard, End, None };
VELMORA_ENUM(SkinType, BeforeStart, Car, Exhaust, Theme, Guard, End, None);

inline constexpr std::array AllSkinTypes{SkinType::Car, SkinType::Exhaust, SkinType::Theme, SkinType::Guard};

constexpr bool IsRealSkinType(SkinType type)
{
    return type >= SkinType::Car && type < SkinType::End;
}

/// One value for each real type. Any other type throws `std::out_of_range`.
template <class T>
struct PerSkinType {
    constexpr T& operator[](SkinType type) { return Values.at(static_cast<std::size_t>(type)); }
    constexpr const T& operator[](SkinType type) const { return Values.at(static_cast<std::size_t>(type)); }

    std::array<T, AllSkinTypes.size()> Values{};
};

}  // namespace Velmora
