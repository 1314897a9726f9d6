/*
 * Turns PNG and JPEG bytes into a Bitmap, and a Bitmap into PNG bytes. Decoding goes by the
 * signature, then by the size that the header claims, and only then hands the bytes to SDL_image;
 * the result is converted to RGBA and copied into rows without padding. Encoding lends the pixels
 * to SDL and gathers the output through a stream that writes to memory.
 */
#include "platform/image/Bitmap.h"

#include "platform/storage/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Velmora::Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8\xff";
/// Room for any photograph, while a few forged bytes cannot claim gigabytes.
constexpr std::uint64_t MostPixels = 128 * 1024 * 1024;

// Bytes past the end are left out instead of read, so a cut-off header gives a smaller number, or
// zero. The bytes 01 02 give 1 * 256 + 2 = 258.
std::uint64_t BigEndian(ByteView bytes, std::size_t offset, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t i = offset; i < offset + count && i < bytes.size(); ++i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

std::uint64_t PngPixelCount(ByteView bytes)
{
    // The signature takes 8 bytes, then the length and the type of the first chunk take 4 each, so
    // its data starts at 16 with the width. Two 32-bit sizes cannot overflow the 64-bit product.
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;
    return BigEndian(bytes, WidthOffset, 4) * BigEndian(bytes, HeightOffset, 4);
}

/// Walks the segments up to the one that starts the frame.
std::uint64_t JpegPixelCount(ByteView bytes)
{
    constexpr std::uint8_t Marker = 0xff;
    // Counted from the marker: 2 bytes of marker, 2 of length and 1 of sample precision come
    // before the height.
    constexpr std::size_t HeightOffset = 5;
    constexpr std::size_t WidthOffset = 7;
    // The three kinds left out lie in the same range but hold tables or are reserved, so no size
    // follows them.
    const auto startsFrame = [](std::uint8_t kind) {
        return kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
    };
    for (std::size_t at = 2; at + 1 < bytes.size() && bytes[at] == Marker;) {
        if (startsFrame(bytes[at + 1])) {
            return BigEndian(bytes, at + WidthOffset, 2) * BigEndian(bytes, at + HeightOffset, 2);
        }
        // A repeated marker byte is padding, passed one byte at a time. A segment's length counts
        // its own two bytes but not the marker's, hence the 2: with a length of 16 at offset 2,
        // the next marker is at 20. Each step moves forward, so the walk ends even on damaged
        // input.
        at += bytes[at + 1] == Marker ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    // No frame was found; Decode takes a count of zero as a refusal.
    return 0;
}

/// The library loads its codecs at first use, which two threads must not do at once.
void LoadCodecs()
{
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Called by SDL for each write of EncodePng's stream, whose data1 points to the bytes being
// gathered. Returning the full count reports that nothing was cut short.
std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

// Offset reads Width, so Width must be declared before Pixels. The offset of the row after the
// last is the size of the whole: 3 by 2 pixels take 24 bytes.
Bitmap::Bitmap(int width, int height) : Width(width), Height(height), Pixels(Offset(0, height)) {}

std::optional<Bitmap> Bitmap::Decode(ByteView bytes)
{
    const bool isPng = AsText(bytes).starts_with(PngSignature);
    if (!isPng && !AsText(bytes).starts_with(JpegSignature)) {
        return std::nullopt;
    }
    // Checked before the decoder can allocate anything: 20,000 by 10,000 is 200,000,000 pixels,
    // above the limit of 134,217,728.
    if (const std::uint64_t count = isPng ? PngPixelCount(bytes) : JpegPixelCount(bytes);
        count == 0 || count > MostPixels) {
        return std::nullopt;
    }

    LoadCodecs();
    // By the decoder of the kind whose header was measured. Left to guess, the library takes what fails as a JPEG for
    // any other kind it knows, of whatever size that one claims.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface decoded(!stream ? nullptr
                          : isPng ? IMG_LoadPNG_RW(stream.get())
                                  : IMG_LoadJPG_RW(stream.get()),
                          SDL_FreeSurface);
    // Decoders may return other layouts, such as a palette or no alpha. A failed decode passes on
    // as null, so the one check below covers both steps.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        return std::nullopt;
    }
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.Height; ++y) {
        // SDL may pad its rows, so the pitch can exceed the width times four and the rows are
        // copied one by one.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::copy_n(row, bitmap.Width * BytesPerPixel, bitmap.At(0, y));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& path)
{
    const std::optional<Bytes> bytes = Files::ReadBytes(path);
    return bytes ? Decode(*bytes) : std::nullopt;
}

Bytes Bitmap::EncodePng() const
{
    LoadCodecs();
    // The surface only borrows the pixels, and saving does not change them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height,
                                                             BytesPerPixel * 8, Width * BytesPerPixel,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    Bytes png;
    // Only writing is provided. SDL_FALSE below keeps the library from closing the stream, which
    // has no close function.
    SDL_RWops stream{};
    stream.write = AppendToBytes;
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    return png;
}

void Bitmap::FlipVertically()
{
    // Stops at the middle: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < Height / 2; ++y) {
        std::swap_ranges(At(0, y), At(0, y) + Width * BytesPerPixel, At(0, Height - 1 - y));
    }
}

}  // namespace Velmora::Platform
