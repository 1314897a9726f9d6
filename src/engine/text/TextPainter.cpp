#include "engine/text/TextPainter.h"

#include "engine/render/frame/DrawList.h"
#include "engine/text/GlyphAtlas.h"

#include <cmath>

namespace Velmora {
namespace {

constexpr float MostExtraTexels = 24;
constexpr float SmallestPicture = 8;
constexpr float LargestPicture = 256;
constexpr float SizesPerOctave = 5;
constexpr float OutlineStepsPerTexel = 2;

// In ems.
constexpr float UnderlineDepth = 0.19f;
constexpr float UnderlineThickness = 0.07f;

/// The texels to an em for text that shows at so many pixels to an em. Small text gets twice as many, which keeps it
/// sharp wherever it lands between pixels, so moving text need not jump from one pixel to the next. Sizes come in
/// steps, so that labels share pictures and a zoom makes few new ones.
float PictureSize(float pixels)
{
    const float wanted = std::clamp(pixels + std::min(pixels, MostExtraTexels), SmallestPicture, LargestPicture);
    return std::round(std::exp2(std::round(std::log2(wanted) * SizesPerOctave) / SizesPerOctave));
}

/// The shadow, the outline and the letters are each painted whole, so that no outline covers a neighbouring letter.
struct Coat {
    Vec2 Origin;
    float Outline;
    Color Paint;
    bool TakesMarkupColors;
};

class Painter {
public:
    Painter(DrawList& list, const RichText& text, const TextLayout& layout, const TextLook& look)
        : _list(list), _text(text), _layout(layout), _look(look)
    {
    }

    void Apply(const Coat& coat)
    {
        for (const TextLayout::PlacedGlyph& glyph : _layout.Glyphs()) {
            if (!glyph.IsBlank) {
                PaintGlyph(glyph, coat);
            }
        }
        for (const TextLayout::Line& line : _layout.Lines()) {
            Underline(line, coat);
        }
    }

private:
    Color ColorOf(const TextGlyph& glyph, const Coat& coat) const
    {
        const std::optional<Color>& marked = _text.StyleAt(glyph.Character).Tint;
        return (marked && coat.TakesMarkupColors ? marked->WithAlpha(marked->A * coat.Paint.A) : coat.Paint) *
               _look.Tint;
    }

    void PaintGlyph(const TextLayout::PlacedGlyph& glyph, const Coat& coat)
    {
        const float em = _layout.Size() * glyph.Scale;
        const float size = PictureSize(em * _look.Density);
        const float texel = em / size;
        const float outline = std::round(coat.Outline / texel * OutlineStepsPerTexel) / OutlineStepsPerTexel;
        const GlyphAtlas::Picture& picture = GlyphAtlas::Get().Find({glyph.Face, glyph.Id, size, outline});
        if (picture.Page) {
            const Vec2 pen = coat.Origin + glyph.Pen + glyph.Offset * _layout.Size();
            const Rect rect = Rect::FromCorners(pen + picture.Bounds.Min() * texel, pen + picture.Bounds.Max() * texel);
            _list.AddQuad(picture.Page, rect, ColorOf(glyph, coat), picture.UvTopLeft, picture.UvBottomRight);
        }
    }

    void Underline(const TextLayout::Line& line, const Coat& coat)
    {
        const float em = _layout.Size();
        for (const TextLayout::PlacedGlyph& glyph : _layout.Glyphs().subspan(line.First, line.End - line.First)) {
            const bool isTrailing = glyph.IsBlank && glyph.Pen.x + glyph.Width > line.Left + line.Width;
            if (_text.StyleAt(glyph.Character).Underline && !isTrailing) {
                const Vec2 min = coat.Origin + glyph.Pen - Vec2(0, UnderlineDepth * em);
                const Vec2 max = min + Vec2(glyph.Width, UnderlineThickness * em);
                _list.AddQuad(nullptr, Rect::FromCorners(min - coat.Outline, max + coat.Outline), ColorOf(glyph, coat));
            }
        }
    }

    DrawList& _list;
    const RichText& _text;
    const TextLayout& _layout;
    const TextLook& _look;
};

}  // namespace

void PaintText(DrawList& list, const RichText& text, const TextLayout& layout, Vec2 origin, const TextLook& look)
{
    // In a fade the dark coats go early and outlined letters late, or the one would show through the other as mud.
    const float opacity = look.Fill.A * look.Tint.A;
    const Color fill = look.Outline > 0 ? look.Fill.WithAlpha(look.Fill.A * (2 - opacity)) : look.Fill;
    const auto under = [&](const Color& color) { return color.WithAlpha(color.A * look.Fill.A * opacity); };

    Painter painter(list, text, layout, look);
    if (look.Shadow != Vec2(0)) {
        painter.Apply({origin + look.Shadow, look.Outline, under(look.ShadowColor), false});
    }
    if (look.Outline > 0) {
        painter.Apply({origin, look.Outline, under(look.OutlineColor), false});
    }
    painter.Apply({origin, 0, fill, true});
}

}  // namespace Velmora
