// Draws SVG with the program rsvg-convert.
#pragma once

#include "platform/image/Bitmap.h"

#include <string_view>

namespace Velmora::Content {

/// The picture cannot read other files. Throws `std::runtime_error` with the program's complaint.
Platform::Bitmap Rasterise(std::string_view svg, float scale);

}  // namespace Velmora::Content
