// One typeface at one weight: turns characters into glyphs, and glyphs into pixels.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace Velmora {

/// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id = 0;       ///< 0 when the face has no such glyph.
    std::size_t Character = 0;  ///< The index of the first character that it shows.
    float Advance = 0;
    Vec2 Offset;
};

/// Coverage, one byte a pixel, top row first.
struct GlyphImage {
    int Left = 0;  ///< From the pen to the left edge.
    int Top = 0;   ///< From the baseline up to the top edge.
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// The file is mapped rather than read, so only the glyphs in use take memory.
class FontFace {
public:
    /// `fattening` thickens every stroke by that part of an em. Empty when the file is not a font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::filesystem::path& file, int index,
                                          float fattening);

    /// As the file names it, for instance "Comfortaa".
    std::string_view Family() const;
    bool Has(char32_t character) const;

    /// Shapes `count` characters from `first` on, with the rest of the text as their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count) const;

    /// Draws a glyph with an em of `size` pixels, grown by `outline` pixels all round.
    GlyphImage Rasterize(std::uint32_t glyph, float size, float outline) const;

private:
    struct Release {
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    FontFace() = default;

    /// Holds the mapped file, which the face below reads too.
    std::unique_ptr<hb_font_t, Release> _font;
    std::unique_ptr<FT_FaceRec_, Release> _face;
    float _fattening = 0;
};

}  // namespace Velmora
