// Text in the interface: either given outright, or an entry of the string table that follows the language.
#pragma once

#include "engine/base/Asset.h"
#include "engine/text/FontWeight.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Velmora {

/// Unless told otherwise it wraps, and shrinks until it fits its rectangle.
class Label final : public Graphic {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label();

    /// What it shows, with its markup.
    const std::string& Text() const;
    /// The same as the player reads it.
    std::string PlainText() const;
    /// Lets go of the key, if it had one.
    void SetText(std::string text);

    const std::string& Key() const { return _key.Key; }
    /// The arguments go into the entry's "{0}", "{1}" and so on.
    void SetKey(std::string_view key, std::vector<std::string> arguments = {});

    float FontSize() const { return _size; }
    void SetFontSize(float size) { _size = size; }
    bool Shrinks() const { return _shrinks; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetWrap(bool wraps) { _wraps = wraps; }
    void SetShrink(bool shrinks) { _shrinks = shrinks; }
    void SetRichText(bool isRich) { _isRich = isRich; }

    /// At full size, without wrapping.
    float PreferredWidth() const;
    /// At full size, wrapped to the present width.
    float PreferredHeight() const;

    /// The lines as they are shown, measured from `LayoutOrigin`.
    const TextLayout& Lines() const;
    Vec2 LayoutOrigin() const;
    bool Overflows() const { return Lines().Overflows(); }
    int MissingGlyphs() const;

    /// The size it would shrink to on its own.
    float FittingSize() const;
    /// Keeps it from being shown larger, so that it can match labels beside it. Empty lets it take its own size.
    void SetLargestSize(std::optional<float> size) { _largestSize = size; }

    /// The identifier of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    LayoutSize Measure(LayoutAxis axis) const override;
    void Paint(DrawList& list, const PaintContext& context) override;

private:
    /// The text, key, arguments, locale, weight, size and rich flag. Clips write fields directly, so changes are found
    /// by comparing.
    using Source = std::tuple<std::string, std::string, std::vector<std::string>, std::string, FontWeight, float, bool>;

    struct CachedLayout {
        std::optional<TextBox> Box;
        TextLayout Layout;
    };

    struct Cache {
        Source From;
        std::string Shown;
        ShapedText Shaped;
        CachedLayout Unwrapped;
        CachedLayout Wrapped;
        CachedLayout Fitted;
        CachedLayout Alone;
    };

    Cache& Refresh() const;
    const TextLayout& LayOut(CachedLayout& cached, const TextBox& box) const;
    TextBox FullSizeBox(float width) const;
    /// Its own rectangle, with the text no larger than `size`.
    TextBox FittedBox(float size) const;
    float ChooseDensity(const PaintContext& context);

    std::string _text;
    StringKey _key;
    std::vector<std::string> _arguments;
    float _size = 32;
    std::optional<float> _minSize;
    std::optional<float> _largestSize;
    FontWeight _weight = FontWeight::Bold;
    HorizontalAlign _align = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    float _lineSpacing = 1;
    bool _wraps = true;
    bool _shrinks = true;
    bool _isRich = true;
    float _outline = 0;
    Color _outlineColor = Color::Black();
    Vec2 _shadow{0};
    std::optional<Color> _shadowColor;

    mutable std::optional<Cache> _cache;
    float _lastScale = 0;
};

}  // namespace Velmora
