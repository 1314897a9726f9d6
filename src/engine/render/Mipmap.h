// The smaller copies of a picture that are drawn when it is far away or scaled down.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace Velmora {

/// A software rasteriser makes these by drawing each one, with shaders of its own, which takes ten times as long.
struct Mipmap {
    glm::ivec2 Size;
    /// Premultiplied RGBA.
    std::vector<std::uint8_t> Texels;

    /// Down to a single texel, with this one.
    int LevelCount() const;
    /// The next level. Odd sides are rounded down, and the picture still fills them.
    Mipmap Halved() const;
};

}  // namespace Velmora
