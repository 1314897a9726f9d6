/*
 * Halves a picture by mixing up to four texels into each new one. The neighbours and their shares
 * are worked out once for each axis, then Halved mixes along two rows and between the results.
 * Each call gives one level, so further levels come from calling it on its own result.
 */
#include "engine/render/Mipmap.h"

#include <glm/common.hpp>

#include <bit>
#include <cstring>

namespace Velmora {
namespace {

using Texel = std::uint32_t;

constexpr std::uint32_t FullShare = 256;

/// The two neighbours in a row or column between which the middle of a smaller level's texel lies.
struct Neighbours {
    int First;
    int Second;
    std::uint32_t ShareOfSecond;
};

std::vector<Neighbours> NeighboursAlong(int side, int halvedSide)
{
    std::vector<Neighbours> line;
    for (int i = 0; i < halvedSide; ++i) {
        // Side 5 halved to 2 gives middles 0.75 and 3.25: texels 0 and 1 with a share of 192, then
        // 3 and 4 with 64.
        const double middle = (i + 0.5) * side / halvedSide - 0.5;
        // The middle is never negative, as the halved side is no longer than the side, so the cast
        // rounds down.
        const int first = static_cast<int>(middle);
        line.push_back(
            {first, std::min(first + 1, side - 1), static_cast<std::uint32_t>((middle - first) * FullShare)});
    }
    return line;
}

/// Works on two channels at once, each with a spare byte above it.
Texel MixTexels(Texel first, Texel second, std::uint32_t shareOfSecond)
{
    constexpr Texel EveryOther = 0x00FF00FF;
    constexpr Texel Rounding = 0x00800080;
    const auto mix = [&](int shift) {
        // The shares add up to 256, so a channel reaches at most 255 * 256 + 128 = 65408 and
        // cannot spill into the next one.
        const Texel sum = (first >> shift & EveryOther) * (FullShare - shareOfSecond) +
                          (second >> shift & EveryOther) * shareOfSecond + Rounding;
        return (sum / FullShare & EveryOther) << shift;
    };
    return mix(0) | mix(8);
}

}  // namespace

int Mipmap::LevelCount() const
{
    // A longer side of 5 has three bits and three levels: 5, 2 and 1.
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(Size.x, Size.y))));
}

Mipmap Mipmap::Halved() const
{
    const auto texelAt = [source = Texels.data(), width = Size.x](int x, int y) {
        Texel texel;
        std::memcpy(&texel, source + sizeof(Texel) * (y * width + x), sizeof(Texel));
        return texel;
    };
    // A side of 1 stays 1 while the other goes on shrinking.
    const glm::ivec2 size = glm::max(Size / 2, 1);
    Mipmap half{size, std::vector<std::uint8_t>(sizeof(Texel) * size.x * size.y)};
    std::uint8_t* next = half.Texels.data();
    const std::vector<Neighbours> columns = NeighboursAlong(Size.x, size.x);
    for (const Neighbours& row : NeighboursAlong(Size.y, size.y)) {
        for (const Neighbours& column : columns) {
            const auto inRow = [&](int y) {
                return MixTexels(texelAt(column.First, y), texelAt(column.Second, y), column.ShareOfSecond);
            };
            const Texel texel = MixTexels(inRow(row.First), inRow(row.Second), row.ShareOfSecond);
            std::memcpy(next, &texel, sizeof(Texel));
            next += sizeof(Texel);
        }
    }
    return half;
}

}  // namespace Velmora
