// Lays labelled pictures out in a grid.
#pragma once

#include "platform/image/Bitmap.h"

#include <span>
#include <string>

namespace Velmora::Preview {

struct Tile {
    std::string Title;
    std::string Facts;
    Platform::Bitmap Picture;  ///< A square of the sheet's tile size.
};

/// `background` is an SVG colour.
Platform::Bitmap MakeContactSheet(std::span<const Tile> tiles, int tileSize, int columns,
                                  const std::string& background);

}  // namespace Velmora::Preview
