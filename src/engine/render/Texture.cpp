/*
 * Holds a picture either as texels that `Update` rewrites in place or as a zlib stream that
 * `Deflate` makes once. `Texels` hides the difference: it returns a view of the first kind
 * directly and inflates the second into the caller's buffer on each call.
 */
#include "engine/render/Texture.h"

#include "platform/base/Log.h"

#include <zlib.h>

#include <algorithm>
#include <cassert>
#include <new>

namespace Velmora {

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _texels(BytesPerTexel() * width * height)
{
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> deflated)
    : _width(width), _height(height), _deflated(std::move(deflated))
{
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> pixels)
{
    return std::make_shared<Texture>(width, height, Deflate(pixels));
}

std::vector<std::uint8_t> Texture::Deflate(std::span<const std::uint8_t> pixels)
{
    std::vector<std::uint8_t> texels(pixels.begin(), pixels.end());
    for (std::size_t alpha = 3; alpha < texels.size(); alpha += 4) {
        for (std::size_t channel = alpha - 3; channel < alpha; ++channel) {
            // Adding 127 rounds to the nearest value instead of down: colour 201 at alpha 100
            // gives 20227 / 255 = 79, not 78.
            texels[channel] = static_cast<std::uint8_t>((texels[channel] * texels[alpha] + 127) / 255);
        }
    }

    // `size` goes in as the room available and comes out as the bytes written. The bound covers
    // the worst case, so the buffer cannot be too small.
    uLongf size = compressBound(texels.size());
    std::vector<std::uint8_t> deflated(size);
    if (compress2(deflated.data(), &size, texels.data(), texels.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    deflated.resize(size);
    deflated.shrink_to_fit();
    return deflated;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels)
{
    const std::size_t rowSize = BytesPerTexel() * width;
    assert(!IsFixed() && x >= 0 && y >= 0 && x + width <= _width && y + height <= _height);
    assert(texels.size() >= rowSize * height);
    for (int row = 0; row < height; ++row) {
        // In a `Coverage` texture 10 wide, row 1 of an update at (2, 3) starts at byte 42.
        std::copy_n(texels.data() + row * rowSize, rowSize,
                    _texels.data() + BytesPerTexel() * ((y + row) * _width + x));
    }
    ++_version;
}

std::span<const std::uint8_t> Texture::Texels(std::vector<std::uint8_t>& scratch) const
{
    if (!IsFixed()) {
        return _texels;
    }
    // The view returned points into `scratch`, so it lasts only until that buffer changes.
    scratch.assign(BytesPerTexel() * _width * _height, 0);
    uLongf size = scratch.size();
    if (uncompress(scratch.data(), &size, _deflated.data(), _deflated.size()) != Z_OK || size != scratch.size()) {
        Log::Error("A picture of {}x{} pixels is damaged", _width, _height);
    }
    return scratch;
}

}  // namespace Velmora
