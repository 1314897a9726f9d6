/*
 * Reads a picture file once and derives the digest and a small square preview from those same
 * bytes.
 */
#include "core/feedback/Attachment.h"

#include "platform/base/Digest.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <array>

namespace Velmora {

using namespace Platform;

namespace {

// Averages a block of side by side pixels, channel by channel. The division cuts off the fraction:
// 10, 11, 12 and 14 add up to 47 and give 11. `side` must be at least 1, and the block must lie
// inside the picture.
void Average(const Bitmap& picture, int left, int top, int side, std::uint8_t* result)
{
    std::array<int, Bitmap::BytesPerPixel> sum{};
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            std::transform(sum.begin(), sum.end(), picture.At(x, y), sum.begin(), std::plus());
        }
    }
    std::ranges::transform(sum, result, [side](int total) { return static_cast<std::uint8_t>(total / (side * side)); });
}

Bitmap ThumbnailOf(const Bitmap& picture, int size)
{
    const int side = std::min(picture.Width, picture.Height);
    const int left = (picture.Width - side) / 2;
    const int top = (picture.Height - side) / 2;
    // Never enlarges, which also keeps side / size at 1 or more for Average.
    size = std::min(size, side);

    Bitmap thumbnail(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For 400 by 300 pixels and size 100, side is 300 and left 50, so pixel (1, 0)
            // averages the 3 by 3 block at (53, 0). Multiplying before dividing spreads any
            // remainder over the whole width.
            Average(picture, left + x * side / size, top + y * side / size, side / size, thumbnail.At(x, y));
        }
    }
    return thumbnail;
}

}  // namespace

std::optional<Attachment> Attachment::Load(const std::filesystem::path& path, int thumbnailSize)
{
    std::optional<std::string> data = Files::ReadText(path);
    const std::optional<Bitmap> picture = data ? Bitmap::Decode(AsBytes(*data)) : std::nullopt;
    if (!picture) {
        return std::nullopt;
    }
    // Taken before the bytes are moved into the result; after the move there would be nothing
    // reliable left to digest.
    std::string md5 = Digest::Md5(*data);
    return Attachment{.FileName = path.filename(),
                      .Data = std::move(*data),
                      .Md5 = std::move(md5),
                      .Thumbnail = ThumbnailOf(*picture, thumbnailSize)};
}

}  // namespace Velmora
