/*
 * Breaks a row of shaped glyphs into lines for a box and gives each glyph its pen position. The
 * constructor breaks at full size, shrinks what overflows, balances centred lines, and places
 * last, because every new breaking replaces the lines, the extent and the overflow flag. Y points
 * up and the first line's top starts at 0, so lower lines lie at negative heights. There is always
 * at least one line, which the caret and hit queries rely on.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Velmora {
namespace {

// In ems. They are the same for every face, so that a translation never moves a line, and they put capitals and
// ideographs in the middle of it.
constexpr float LineHeight = 1.25f;
constexpr float Ascent = 0.99f;

/// The blank margin above and below a line's letters, which may stick out of the box unnoticed.
constexpr float Leading = 0.25f;

/// Lets text fit a box that was sized from its own measure, whatever the rounding.
constexpr float Tolerance = 0.05f;

float Spare(float room, float used)
{
    // An unlimited side has no room to share out, so alignment leaves the text where it is.
    return std::isfinite(room) ? room - used : 0;
}

}  // namespace

TextLayout::TextLayout(const ShapedText& text, const TextBox& box) : _characterCount(text.Text().Characters().size())
{
    _glyphs.reserve(text.Glyphs().size());
    for (const TextGlyph& glyph : text.Glyphs()) {
        _glyphs.push_back({glyph});
    }
    BreakLines(box, box.Size);
    if (_overflows && box.MinSize < box.Size) {
        Shrink(box);
    }
    if (box.Align == HorizontalAlign::Center && _lines.size() > 1 && !_overflows) {
        Balance(box);
    }
    Place(box);
}

/// Only whole sizes are tried, so that shrunk labels share their glyph pictures.
void TextLayout::Shrink(const TextBox& box)
{
    // Halves the range between a size taken to fit and one known not to: from 20 and 40 it tries
    // 30, then 25 or 35. The smallest size is not tested first, so a text too large even for that
    // ends up there with `_overflows` still set.
    float fitting = std::ceil(box.MinSize);
    float tooLarge = std::ceil(box.Size);
    while (tooLarge - fitting > 1) {
        const float size = std::floor((fitting + tooLarge) / 2);
        BreakLines(box, size);
        (_overflows ? tooLarge : fitting) = size;
    }
    // The last size tried may have failed, so the lines are broken once more. Rounding up can pass
    // the box's own size, as 10.8 becomes 11, hence the minimum.
    BreakLines(box, std::min(fitting, box.Size));
}

/// Narrows the text as far as it can without taking another line, so that no last word is left standing alone.
void TextLayout::Balance(TextBox box)
{
    const std::size_t lineCount = _lines.size();
    // The widest line is known to fit. From 300 the search tries 150, then 75 or 225, until the
    // two bounds are at most 1 apart.
    float fitting = _extent.x;
    float tooNarrow = 0;
    while (fitting - tooNarrow > 1) {
        // This box is a copy, so `Place` still centres the lines in the full width.
        box.Extent.x = (fitting + tooNarrow) / 2;
        BreakLines(box, _size);
        (_overflows || _lines.size() > lineCount ? tooNarrow : fitting) = box.Extent.x;
    }
    box.Extent.x = fitting;
    BreakLines(box, _size);
}

void TextLayout::BreakLines(const TextBox& box, float size)
{
    _size = size;
    _lines.clear();
    _extent = {};
    _overflows = false;
    for (PlacedGlyph& glyph : _glyphs) {
        glyph.Width = glyph.Advance * size;
    }

    const float maxWidth = box.Extent.x + Tolerance;
    for (std::size_t first = 0; first < _glyphs.size(); first = _lines.back().End) {
        AddLine(first, FindLineEnd(first, box.Wrap ? maxWidth : TextBox::Unlimited), box.LineSpacing);
    }
    // An empty text, or one that ends in a newline, gets an empty last line for the caret to stand
    // on.
    if (_glyphs.empty() || _glyphs.back().BreakAfter == LineBreak::Mandatory) {
        AddLine(_glyphs.size(), _glyphs.size(), box.LineSpacing);
    }
    // The bottom margin may stick out: at size 40 the text may be 10 taller than the box.
    const bool sticksOut = _extent.x > maxWidth || _extent.y - Leading * size > box.Extent.y + Tolerance;
    // Adds to what `FindLineEnd` may have set already, so it must not overwrite it.
    _overflows |= sticksOut && !_glyphs.empty();
}

std::size_t TextLayout::FindLineEnd(std::size_t first, float maxWidth)
{
    std::size_t wordEnd = first;
    std::size_t characterEnd = first;
    float width = 0;
    for (std::size_t i = first; i < _glyphs.size(); ++i) {
        const PlacedGlyph& glyph = _glyphs[i];
        width += glyph.Width;
        // Blanks may hang over the edge. A line takes at least one whole character, however narrow
        // the box, or `BreakLines` would never end.
        if (width > maxWidth && !glyph.IsBlank && characterEnd > first) {
            // Having to break inside a word counts as overflow, so that shrinking is tried first.
            _overflows |= wordEnd == first;
            return wordEnd > first ? wordEnd : characterEnd;
        }
        switch (glyph.BreakAfter) {
        case LineBreak::Mandatory:
            return i + 1;
        case LineBreak::Allowed:
            wordEnd = i + 1;
            [[fallthrough]];
        case LineBreak::IfForced:
            characterEnd = i + 1;
            break;
        case LineBreak::Never:
            break;
        }
    }
    return _glyphs.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end, float lineSpacing)
{
    Line line{.First = first, .End = end};
    // An empty line is as tall as one at normal scale; others follow their largest glyph.
    float scale = first == end ? 1 : 0;
    float pen = 0;
    for (std::size_t i = first; i < end; ++i) {
        pen += _glyphs[i].Width;
        // Blanks at the end add no width, so they do not push a centred line aside.
        line.Width = _glyphs[i].IsBlank ? line.Width : pen;
        scale = std::max(scale, _glyphs[i].Scale);
    }
    line.Height = LineHeight * scale * _size;
    // At size 40 a line is 50 tall, so with a spacing of 1 the second top is at -50 and the extent
    // grows to 100.
    line.Top = _lines.empty() ? 0 : _lines.back().Top - _lines.back().Height * lineSpacing;
    _extent = {std::max(_extent.x, line.Width), line.Height - line.Top};
    _lines.push_back(line);
}

void TextLayout::Place(const TextBox& box)
{
    const float drop = Spare(box.Extent.y, _extent.y) * LeadingShare(box.VAlign);
    for (Line& line : _lines) {
        line.Top -= drop;
        line.Left = Spare(box.Extent.x, line.Width) * LeadingShare(box.Align);
        Vec2 pen(line.Left, line.Top - line.Height * Ascent / LineHeight);
        for (std::size_t i = line.First; i < line.End; ++i) {
            _glyphs[i].Pen = pen;
            pen.x += _glyphs[i].Width;
        }
    }
}

std::optional<std::size_t> TextLayout::CharacterAt(Vec2 point) const
{
    const Line& line = LineNearest(point.y);
    if (point.y > line.Top || point.y < line.Top - line.Height) {
        return std::nullopt;
    }
    for (std::size_t i = line.First; i < line.End; ++i) {
        if (point.x >= _glyphs[i].Pen.x && point.x < _glyphs[i].Pen.x + _glyphs[i].Width) {
            return _glyphs[i].Character;
        }
    }
    return std::nullopt;
}

std::size_t TextLayout::CaretNearest(Vec2 point) const
{
    const Line& line = LineNearest(point.y);
    // The place after a line's last glyph is the start of the next line.
    const std::size_t last = &line == &_lines.back() ? line.End : line.End - 1;
    std::size_t glyph = line.First;
    // Past the middle of a glyph, the caret belongs after it.
    while (glyph < last && point.x > _glyphs[glyph].Pen.x + _glyphs[glyph].Width / 2) {
        ++glyph;
    }
    return FirstCharacterOf(glyph);
}

Rect TextLayout::CaretPlace(std::size_t character) const
{
    const auto endsLater = [&](const Line& line) { return FirstCharacterOf(line.End) > character; };
    // The last line is left out of the search and is the answer when no other fits. A character
    // that starts a line gets its caret there, not at the end of the line before.
    const Line& line = *std::find_if(_lines.begin(), _lines.end() - 1, endsLater);
    float x = line.Left;
    for (std::size_t i = line.First; i < line.End && _glyphs[i].Character < character; ++i) {
        x += _glyphs[i].Width;
    }
    return {x, line.Top - line.Height, 0, line.Height};
}

const TextLayout::Line& TextLayout::LineNearest(float y) const
{
    // Points above the text get the first line and points below it the last.
    return *std::find_if(_lines.begin(), _lines.end() - 1,
                         [&](const Line& line) { return y >= line.Top - line.Height; });
}

std::size_t TextLayout::FirstCharacterOf(std::size_t glyph) const
{
    // One past the last glyph stands for the end of the text.
    return glyph < _glyphs.size() ? _glyphs[glyph].Character : _characterCount;
}

}  // namespace Velmora
