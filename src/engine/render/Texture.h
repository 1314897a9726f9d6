// A picture that can be drawn with. It reaches the graphics card when it is first drawn, not before.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Velmora {

/// Rows run from the top down. In a draw list, the texture coordinate (0, 0) is the top left corner.
class Texture {
public:
    enum class Format {
        Rgba,      ///< Four bytes a texel, the colour already multiplied by the alpha.
        Coverage,  ///< One byte a texel, drawn as white of that opacity. For glyphs.
    };

    /// A texture to be filled by `Update`. It starts transparent.
    Texture(int width, int height, Format format);

    /// A fixed picture, kept deflated until it is drawn. `deflated` is what `Deflate` made.
    Texture(int width, int height, std::vector<std::uint8_t> deflated);

    /// A fixed picture from RGBA pixels whose colour is not multiplied by the alpha.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> pixels);

    /// Premultiplies and packs RGBA pixels.
    static std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format TexelFormat() const { return _format; }
    bool IsFixed() const { return !_deflated.empty(); }

    /// Replaces a rectangle with tightly packed rows. Not for fixed pictures.
    void Update(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    /// Grows with every `Update`.
    unsigned Version() const { return _version; }

    /// All rows. A fixed picture is inflated into `scratch`.
    std::span<const std::uint8_t> Texels(std::vector<std::uint8_t>& scratch) const;

private:
    std::size_t BytesPerTexel() const { return _format == Format::Rgba ? 4 : 1; }

    int _width;
    int _height;
    Format _format = Format::Rgba;
    unsigned _version = 0;
    std::vector<std::uint8_t> _texels;
    std::vector<std::uint8_t> _deflated;
};

}  // namespace Velmora
