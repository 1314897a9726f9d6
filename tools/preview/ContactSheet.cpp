/*
 * Draws the backgrounds and captions of the whole grid as one SVG, turns it into a bitmap and then
 * blends the pictures over it. Both passes take their places from the same corner function, so a
 * picture lands on its own background. Pictures are not clipped or scaled, so they must fit the
 * tile size, and there must be at least one column.
 */
#include "preview/ContactSheet.h"

#include "content/kinds/Rasteriser.h"

#include <fmt/format.h>
#include <glm/vec2.hpp>

namespace Velmora::Preview {
namespace {

using Platform::Bitmap;

constexpr int Gap = 4;
constexpr int LineHeight = 16;
constexpr int CaptionHeight = 2 * LineHeight + Gap;

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        // In the text of an element only these two characters would be read as markup.
        escaped += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : std::string(1, letter);
    }
    return escaped;
}

void Overlay(Bitmap& sheet, const Bitmap& picture, glm::ivec2 corner)
{
    constexpr int Opaque = 255;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const std::uint8_t* over = picture.At(x, y);
            std::uint8_t* under = sheet.At(corner.x + x, corner.y + y);
            // The sheet's own alpha is left alone. A picture alpha of 0 keeps the sheet's colour
            // exactly, and 255 replaces it.
            for (int channel = 0; channel < 3; ++channel) {
                under[channel] = (over[channel] * over[3] + under[channel] * (Opaque - over[3])) / Opaque;
            }
        }
    }
}

}  // namespace

Bitmap MakeContactSheet(std::span<const Tile> tiles, int tileSize, int columns, const std::string& background)
{
    const int count = static_cast<int>(tiles.size());
    const glm::ivec2 pitch(tileSize + Gap, tileSize + CaptionHeight + Gap);
    // Rows are rounded up, and the extra gap closes the right and bottom edges. Five tiles of 100
    // in 3 columns make 2 rows and a sheet of 3*104 + 4 by 2*140 + 4, or 316 by 284.
    const glm::ivec2 size = glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) * pitch + Gap;
    const auto cornerOf = [&](int index) { return glm::ivec2(index % columns, index / columns) * pitch + Gap; };

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-size="13"
        font-family="sans-serif" text-anchor="middle"><rect width="100%" height="100%" fill="#fff"/>)",
                                  size.x, size.y);
    for (int i = 0; i < count; ++i) {
        svg += fmt::format(R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{2}" fill="{3}"/>
            <text x="{4}" y="{5}">{6}</text><text x="{4}" y="{7}" fill="#667">{8}</text></g>)svg",
                           cornerOf(i).x, cornerOf(i).y, tileSize, background, tileSize / 2, tileSize + LineHeight,
                           Escaped(tiles[i].Title), tileSize + 2 * LineHeight, Escaped(tiles[i].Facts));
    }
    Bitmap sheet = Content::Rasterise(svg + "</svg>", 1);
    for (int i = 0; i < count; ++i) {
        Overlay(sheet, tiles[i].Picture, cornerOf(i));
    }
    return sheet;
}

}  // namespace Velmora::Preview
