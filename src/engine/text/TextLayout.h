// Shaped text broken into lines and placed in a box.
#pragma once

#include "engine/base/Math.h"
#include "engine/text/ShapedText.h"
#include "platform/base/EnumNames.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Velmora {

enum class HorizontalAlign { Left, Center, Right };
VELMORA_ENUM(HorizontalAlign, Left, Center, Right);

enum class VerticalAlign { Top, Middle, Bottom };
VELMORA_ENUM(VerticalAlign, Top, Middle, Bottom);

/// The part of the spare room that goes before the content: left of it, or above it.
template <class Align>
constexpr float LeadingShare(Align align)
{
    return static_cast<float>(align) / 2;
}

struct TextBox {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    Vec2 Extent{Unlimited, Unlimited};
    float Size = 0;     ///< Of an em.
    float MinSize = 0;  ///< Text that does not fit shrinks, but no further than this.
    float LineSpacing = 1;
    bool Wrap = true;
    HorizontalAlign Align = HorizontalAlign::Left;
    VerticalAlign VAlign = VerticalAlign::Top;

    bool operator==(const TextBox&) const = default;
};

/// Places are measured from the top left corner of the box, y up, so the text lies at negative y.
class TextLayout {
public:
    struct PlacedGlyph : TextGlyph {
        Vec2 Pen;  ///< On the baseline.
        float Width = 0;
    };

    struct Line {
        std::size_t First = 0;  ///< Its glyphs are those from `First` up to but not including `End`.
        std::size_t End = 0;
        float Left = 0;
        float Width = 0;  ///< Without trailing blanks.
        float Top = 0;
        float Height = 0;
    };

    TextLayout() = default;
    TextLayout(const ShapedText& text, const TextBox& box);

    /// The size of an em after shrinking.
    float Size() const { return _size; }
    Vec2 Extent() const { return _extent; }

    /// Whether it sticks out of the box, or had to break inside a word.
    bool Overflows() const { return _overflows; }

    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
    std::span<const Line> Lines() const { return _lines; }

    /// The index of the character under a point.
    std::optional<std::size_t> CharacterAt(Vec2 point) const;

    /// The index of the character before which a caret goes for a point; past the text, its length.
    std::size_t CaretNearest(Vec2 point) const;

    /// Where a caret before that character stands: as high as its line, and of no width.
    Rect CaretPlace(std::size_t character) const;

private:
    void Shrink(const TextBox& box);
    void Balance(TextBox box);
    void BreakLines(const TextBox& box, float size);
    std::size_t FindLineEnd(std::size_t first, float maxWidth);
    void AddLine(std::size_t first, std::size_t end, float lineSpacing);
    void Place(const TextBox& box);
    const Line& LineNearest(float y) const;
    std::size_t FirstCharacterOf(std::size_t glyph) const;

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Line> _lines;
    std::size_t _characterCount = 0;
    float _size = 0;
    Vec2 _extent;
    bool _overflows = false;
};

}  // namespace Velmora
