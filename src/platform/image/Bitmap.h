// A picture in memory, and its file formats.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <optional>

namespace Velmora::Platform {

/// Rows from the top down, four bytes a pixel: red, green, blue, and alpha that is not premultiplied.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    int Width = 0;
    int Height = 0;
    Bytes Pixels;

    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height);

    /// Reads PNG or JPEG. None for anything else, for a damaged picture and for one of absurd size.
    static std::optional<Bitmap> Decode(ByteView bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& path);

    Bytes EncodePng() const;

    /// GL reads its rows from the bottom up.
    void FlipVertically();

    std::uint8_t* At(int x, int y) { return &Pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[Offset(x, y)]; }

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * BytesPerPixel; }
};

}  // namespace Velmora::Platform
