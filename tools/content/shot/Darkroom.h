// What is done to a picture after it has been taken.
#pragma once

#include "content/shot/Studio.h"

namespace Velmora::Content {

/// Half as wide and high. Transparent pixels lend the result no colour.
Platform::Bitmap Halve(const Platform::Bitmap& picture);

/// Cuts away what is transparent, down to a margin.
Photograph Crop(const Photograph& photograph, int margin);

}  // namespace Velmora::Content
