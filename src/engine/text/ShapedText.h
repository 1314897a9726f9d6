// A text turned into one long row of glyphs, ready to be broken into lines at any size.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/FontWeight.h"
#include "engine/text/RichText.h"

#include <span>
#include <string_view>
#include <vector>

namespace Velmora {

enum class LineBreak {
    Never,     ///< The next glyph belongs to the same character.
    IfForced,  ///< Inside a word.
    Allowed,
    Mandatory,
};

/// Lengths are in ems of the text's base size, with the glyph's own scale applied.
struct TextGlyph : ShapedGlyph {
    const FontFace* Face = nullptr;
    float Scale = 1;
    bool IsBlank = false;
    LineBreak BreakAfter = LineBreak::IfForced;
};

class ShapedText {
public:
    ShapedText() = default;
    ShapedText(RichText text, FontWeight weight, std::string_view locale);

    const RichText& Text() const { return _text; }
    std::span<const TextGlyph> Glyphs() const { return _glyphs; }

    /// How many of the characters no font can show.
    int MissingGlyphs() const;

private:
    void AddRun(const FontFace& face, std::size_t first, std::size_t end);
    void MarkBreaks(std::string_view locale);

    RichText _text;
    std::vector<TextGlyph> _glyphs;
};

}  // namespace Velmora
