// Colours from the ways they are usually written down.
#pragma once

#include "engine/base/Color.h"

namespace Velmora::ColorUtils {

/// 0xRRGGBB, opaque.
constexpr Color RGB(std::uint32_t rgb)
{
    return Color::FromRgb(rgb);
}

/// 0xRRGGBBAA.
constexpr Color RGBA(std::uint32_t rgba)
{
    return RGB(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xff) / 255);
}

/// "#ff8000" and its kin; all zero for a text that is no colour.
inline Color FromString(std::string_view text)
{
    return Color::Parse(text).value_or(Color::Clear());
}

}  // namespace Velmora::ColorUtils
