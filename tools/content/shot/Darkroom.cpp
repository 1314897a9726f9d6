/*
 * Shrinks and trims finished pictures in plain loops over their RGBA bytes. Halving averages
 * blocks of two by two pixels; cropping finds the box around all visible pixels, copies it row by
 * row and restates the origin as a share of the new size.
 */
#include "content/shot/Darkroom.h"

namespace Velmora::Content {

using Platform::Bitmap;

Bitmap Halve(const Bitmap& picture)
{
    Bitmap half(picture.Width / 2, picture.Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            glm::ivec3 color(0);
            int alpha = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* pixel = picture.At(2 * x + corner % 2, 2 * y + corner / 2);
                color += glm::ivec3(pixel[0], pixel[1], pixel[2]) * int{pixel[3]};
                alpha += pixel[3];
            }
            // Colours are weighted by alpha, and half the divisor is added to round. One opaque
            // pixel of red 255 among three clear ones gives red 65152 / 255 = 255 and alpha 257 /
            // 4 = 64. The max avoids a division by 0 when all four are clear.
            const glm::u8vec4 mean((color + alpha / 2) / std::max(alpha, 1), (alpha + 2) / 4);
            std::copy_n(&mean.r, Bitmap::BytesPerPixel, half.At(x, y));
        }
    }
    return half;
}

Photograph Crop(const Photograph& photograph, int margin)
{
    const Bitmap& picture = photograph.Picture;
    const glm::ivec2 oldSize(picture.Width, picture.Height);
    glm::ivec2 min = oldSize;
    glm::ivec2 max(0);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y)[3] > 0) {
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x, y) + 1);
            }
        }
    }
    // Still crossed over as they started, so no pixel is visible.
    if (min.x >= max.x) {
        return photograph;
    }
    min = glm::max(min - margin, 0);
    max = glm::min(max + margin, oldSize);

    Bitmap cropped(max.x - min.x, max.y - min.y);
    for (int y = 0; y < cropped.Height; ++y) {
        std::copy_n(picture.At(min.x, min.y + y), cropped.Width * Bitmap::BytesPerPixel, cropped.At(0, y));
    }
    // Rows count from the top but Origin from the bottom: at height 100 with max.y 80, the new
    // bottom edge lies at 20.
    const Vec2 bottomLeft(min.x, oldSize.y - max.y);
    return {std::move(cropped), (photograph.Origin * Vec2(oldSize) - bottomLeft) / Vec2(max - min)};
}

}  // namespace Velmora::Content
