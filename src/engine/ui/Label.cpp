/*
 * Turns a string or a string-table entry into shaped text, fits it to the node's rectangle and
 * paints it. Measuring, hit testing and painting go through `Refresh`, which rebuilds the shaped
 * text once its inputs differ, and then through `LayOut`, which redoes a layout only for a
 * different box. Setters merely store values, since the next read finds the change by comparing.
 */
#include "engine/ui/Label.h"

#include "engine/reflect/Describe.h"
#include "engine/text/Localization.h"
#include "engine/text/TextPainter.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Interface.h"

namespace Velmora {
namespace {

/// How far a label without a `MinSize` may shrink.
constexpr float SmallestShare = 0.45f;
// Used when no shadow colour is set and there is no outline whose colour could serve.
constexpr Color SoftShadow{0, 0, 0, 0.25f};

}  // namespace

VELMORA_COMPONENT(Label);

void Label::Describe(TypeBuilder<Label>& type)
{
    type.Base<Graphic>()
        .Field("Text", &Label::_text)
        .Field("Key", &Label::_key)
        .Field("Arguments", &Label::_arguments)
        .Field("Size", &Label::_size)
        .Field("MinSize", &Label::_minSize)
        .Field("Weight", &Label::_weight)
        .Field("Align", &Label::_align)
        .Field("VAlign", &Label::_verticalAlign)
        .Field("LineSpacing", &Label::_lineSpacing)
        .Field("Wrap", &Label::_wraps)
        .Field("Shrink", &Label::_shrinks)
        .Field("Rich", &Label::_isRich)
        .Field("Outline", &Label::_outline)
        .Field("OutlineColor", &Label::_outlineColor)
        .Field("Shadow", &Label::_shadow)
        .Field("ShadowColor", &Label::_shadowColor);
}

Label::Label() : Graphic(false) {}

const std::string& Label::Text() const
{
    // The reference points into the cache, so it holds only until a later call finds a changed
    // source and rebuilds.
    return Refresh().Shown;
}

std::string Label::PlainText() const
{
    return Utf8::Encode(Refresh().Shaped.Text().Characters());
}

void Label::SetText(std::string text)
{
    _text = std::move(text);
    // `Refresh` prefers the key to the text, so a key left here would keep the new text from
    // showing.
    _key = {};
}

void Label::SetKey(std::string_view key, std::vector<std::string> arguments)
{
    _key.Key = key;
    _arguments = std::move(arguments);
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical)
{
    _align = horizontal;
    _verticalAlign = vertical;
}

float Label::PreferredWidth() const
{
    return LayOut(Refresh().Unwrapped, FullSizeBox(TextBox::Unlimited)).Extent().x + 2 * _outline;
}

float Label::PreferredHeight() const
{
    // Depends on the width that the rectangle has now, so the width must be settled before the
    // height is asked for.
    return LayOut(Refresh().Wrapped, FullSizeBox(GetRect().Size().x)).Extent().y;
}

const TextLayout& Label::Lines() const
{
    // The largest size can only lower the result: at size 32, a limit of 24 gives 24 and a limit
    // of 40 still gives 32.
    return LayOut(Refresh().Fitted, FittedBox(std::min(_size, _largestSize.value_or(_size))));
}

float Label::FittingSize() const
{
    // Leaves `_largestSize` out, and has a cache slot of its own so that it doesn't displace the
    // layout being shown.
    return LayOut(Refresh().Alone, FittedBox(_size)).Size();
}

Vec2 Label::LayoutOrigin() const
{
    const Rect rect = GetRect().LocalRect();
    return {rect.XMin() + _outline, rect.YMax()};
}

int Label::MissingGlyphs() const
{
    return Refresh().Shaped.MissingGlyphs();
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const
{
    const std::optional<Vec2> point = Interface::ToLocal(GetNode(), screenPoint);
    // The layout counts from its origin, not from the node's, hence the subtraction.
    const std::optional<std::size_t> character = point ? Lines().CharacterAt(*point - LayoutOrigin()) : std::nullopt;
    if (!character) {
        return std::nullopt;
    }
    const std::string& link = Refresh().Shaped.Text().StyleAt(*character).Link;
    return link.empty() ? std::nullopt : std::optional(link);
}

LayoutSize Label::Measure(LayoutAxis axis) const
{
    return {.Preferred = axis == LayoutAxis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Label::Paint(DrawList& list, const PaintContext& context)
{
    // Must come before `_cache` is read below, as this call is what fills it and brings it up to
    // date.
    const TextLayout& lines = Lines();
    // Text of size 32 that was fitted at 16 gives 0.5, so an outline of 4 is drawn 2 wide.
    const float shrinkage = lines.Size() / _size;
    const TextLook look{.Fill = GetColor(),
                        .Tint = context.Tint,
                        .Outline = _outline * shrinkage,
                        .OutlineColor = _outlineColor,
                        .Shadow = _shadow * shrinkage,
                        .ShadowColor = _shadowColor.value_or(_outline > 0 ? _outlineColor : SoftShadow),
                        .Density = ChooseDensity(context)};
    PaintText(list, _cache->Shaped.Text(), lines, LayoutOrigin(), look);
}

Label::Cache& Label::Refresh() const
{
    Localization& localization = Localization::Get();
    // Ties references, so an unchanged label is compared without copying its strings. The order
    // must match `Source`.
    const auto source = std::tie(_text, _key.Key, _arguments, localization.Locale(), _weight, _size, _isRich);
    if (!_cache || _cache->From != source) {
        std::string shown = _key.Key.empty() ? _text : localization.Text(_key.Key, _arguments);
        ShapedText shaped(_isRich ? RichText::Parse(shown, _size) : RichText::Plain(shown), _weight,
                          localization.Locale());
        // The four layouts start out empty here, which discards those made from the old text.
        _cache = Cache{source, std::move(shown), std::move(shaped)};
    }
    return *_cache;
}

const TextLayout& Label::LayOut(CachedLayout& cached, const TextBox& box) const
{
    // An empty `Box` equals no box, so the first use always lays out. Callers get `cached` from
    // `Refresh`, which also guarantees that `_cache` is filled.
    if (cached.Box != box) {
        cached = {box, TextLayout(_cache->Shaped, box)};
    }
    return cached.Layout;
}

TextBox Label::FullSizeBox(float width) const
{
    // Equal `Size` and `MinSize` rule out shrinking.
    return {.Extent = {width - 2 * _outline, TextBox::Unlimited},
            .Size = _size,
            .MinSize = _size,
            .LineSpacing = _lineSpacing,
            .Wrap = _wraps};
}

TextBox Label::FittedBox(float size) const
{
    const Vec2 room = GetRect().Size();
    TextBox box = FullSizeBox(room.x);
    box.Extent.y = room.y;
    box.Size = size;
    // The outer minimum keeps `MinSize` from exceeding `Size`. With `_size` 32 and no `MinSize`
    // set, the floor is 14.4, but a `size` of 10 lowers it to 10.
    box.MinSize = std::min(size, _shrinks ? _minSize.value_or(_size * SmallestShare) : _size);
    box.Align = _align;
    box.VAlign = _verticalAlign;
    return box;
}

/// While a tween scales it, the label keeps the glyph pictures of its usual size, so that it neither shimmers nor has
/// them drawn anew each frame. It changes them only for a scale that lasts, or that would blur them.
float Label::ChooseDensity(const PaintContext& context)
{
    constexpr float Tolerance = 1.3f;
    constexpr float Stillness = 1e-4f;
    const float scale = context.Density / context.CanvasDensity;
    // Compares with the scale of the previous call and stores the new one, so it should run once
    // per paint.
    const bool isStill = std::abs(scale - std::exchange(_lastScale, scale)) < Stillness;
    // A scale of 1.5 switches at once, 1.2 keeps the canvas density, and 0.5 switches only when
    // the scale is the same as at the last paint.
    return scale > Tolerance || (isStill && scale < 1 / Tolerance) ? context.Density : context.CanvasDensity;
}

}  // namespace Velmora
