// A colour in four bytes, as vertices carry it.
#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace Velmora {

struct PackedColor {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    /// As it stands, for the vertices of a mesh.
    static PackedColor Straight(const Color& color) { return FromFloats(color.R, color.G, color.B, color.A); }

    /// For a draw list: covers what is behind it.
    static PackedColor Blended(const Color& color)
    {
        const float alpha = Clamp01(color.A);
        return FromFloats(color.R * alpha, color.G * alpha, color.B * alpha, alpha);
    }

    /// For a draw list: adds light to what is behind it.
    static PackedColor Additive(const Color& color)
    {
        PackedColor packed = Blended(color);
        packed.A = 0;
        return packed;
    }

    bool operator==(const PackedColor&) const = default;

private:
    static PackedColor FromFloats(float r, float g, float b, float a)
    {
        const auto toByte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255.0f + 0.5f); };
        return {toByte(r), toByte(g), toByte(b), toByte(a)};
    }
};

}  // namespace Velmora
