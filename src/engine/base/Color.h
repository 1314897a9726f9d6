// A colour as a designer writes it: sRGB, 0 to 1, alpha not multiplied in.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora {

// Holds four float channels and converts them from packed RGB, text and vectors. The arithmetic
// works on each channel by itself, alpha included, and does not clamp, so a sum can exceed 1 and a
// difference can fall below 0. A default colour is opaque white.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// `Color::FromRgb(0xffb020)`
    static constexpr Color FromRgb(std::uint32_t rgb)
    {
        // Gives 1, 176/255 (about 0.69) and 32/255 (about 0.13) for 0xffb020; bits above the
        // lowest 24 are ignored.
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, 1};
    }

    static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    // Replaces the alpha and does not multiply it by the old one.
    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vec4 ToVec4() const { return {R, G, B, A}; }

    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Velmora
