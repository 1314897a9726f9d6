// Pictures: SVG, drawn into sprites.
#include "content/Kind.h"

#include "content/kinds/Rasteriser.h"
#include "content/kinds/RectShorthand.h"
#include "content/source/Yaml.h"
#include "engine/render/Sprite.h"
#include "platform/base/Digest.h"

#include <fmt/format.h>

namespace Velmora::Content {

namespace {

/// Sharp in a window half as large again as the logical screen.
constexpr float DefaultScale = 1.5f;
constexpr int LongestSide = 4096;

/// "1 2" or "1, 2" as a list, and "1" as a number.
Value ReadNumbers(std::string text, Location where)
{
    // Commas become spaces first, so "1, 2" turns into two words with two spaces between them, and
    // the searches below skip the whole gap.
    std::replace(text.begin(), text.end(), ',', ' ');
    Value numbers = Value::List({}, where);
    for (std::size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const std::size_t end = text.find(' ', start);
        numbers.Append(ParseYaml(text.substr(start, end - start), where));
        // After the last word `end` is npos, so this search finds nothing and the loop ends.
        start = text.find_first_not_of(' ', end);
    }
    // A lone number comes back bare, so that a setting such as data-scale can be read as a number.
    // Empty text gives an empty list.
    return numbers.Items().size() == 1 ? numbers.Items().front() : numbers;
}

/// The root element's attributes whose names begin with "data-".
Value ReadDataAttributes(const Value& document)
{
    const std::string svg = document.As<std::string>();
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos) {
        document.Fail("there is no <svg> element");
    }
    // The text is kept from the start of the document, not from "<svg", so that the line breaks
    // counted below give the line within the whole source.
    const std::string tag = svg.substr(0, svg.find('>', start));
    Value attributes = Value::Map(document.Where());
    for (std::size_t name = tag.find("data-", start); name != tag.npos; name = tag.find("data-", name + 1)) {
        const Location where{document.Where().File, 1 + static_cast<int>(std::count(&tag[0], &tag[name], '\n'))};
        const std::size_t open = tag.find_first_of("\"'", name);
        // The value closes with the same quote that opened it, so the other kind may stand inside.
        // Without an opening quote `close` is npos too, and one check covers both cases.
        const std::size_t close = open == tag.npos ? open : tag.find(tag[open], open + 1);
        if (close == tag.npos) {
            throw SourceError(where, "the attribute's value must be in quotes");
        }
        attributes.Set(tag.substr(name, tag.find_first_of("= ", name) - name),
                       ReadNumbers(tag.substr(open + 1, close - open - 1), where), where);
    }
    return attributes;
}

SpriteSettings ReadSettings(const Value& document)
{
    const Value attributes = ReadDataAttributes(document);
    attributes.AllowKeys({"data-scale", "data-slice", "data-pivot", "data-pixels-per-unit"});
    SpriteSettings settings;
    settings.Density = attributes.Get("data-scale", DefaultScale);
    settings.PixelsPerUnit = attributes.Get("data-pixels-per-unit", settings.PixelsPerUnit);
    settings.Pivot = attributes.Get("data-pivot", settings.Pivot);
    settings.Border = ReadSides(attributes.Optional("data-slice"));
    // The density scales both the drawing and the borders in Compile, so 0 or less has to stop
    // here, before the picture is drawn.
    if (settings.Density <= 0 || settings.PixelsPerUnit <= 0) {
        document.Fail("data-scale and data-pixels-per-unit must be above 0");
    }
    return settings;
}

}  // namespace

class SvgKind final : public Kind {
public:
    std::string_view Ending() const override { return ".svg"; }
    std::string AssetType(const Source&) const override { return "Sprite"; }

    /// A compiled sample is part of it, so that a change to the sprite format cannot leave the cache stale.
    std::string Version() const override
    {
        static constexpr std::uint8_t Sample[] = {200, 100, 50, 128, 0, 0, 0, 0, 10, 20, 30, 255, 1, 2, 3, 4};
        // Worked out once per run. When Sprite::Compile writes other bytes for the sample, the
        // digest changes and the version with it.
        static const std::string version = "1 " + Platform::Digest::Md5(Sprite::Compile(2, 2, Sample, {}));
        return version;
    }

    Bytes Compile(const Source& source) const override
    {
        const SpriteSettings settings = ReadSettings(source.Document);
        const Platform::Bitmap picture = Rasterise(source.Document.As<std::string>(), settings.Density);
        if (std::max(picture.Width, picture.Height) > LongestSide) {
            source.Document.Fail(fmt::format("a side is longer than {} pixels; lower data-scale", LongestSide));
        }
        // Borders are given in the units of the SVG, but the picture is measured in pixels. With a
        // density of 1.5, borders of 10 on the left and right take 30 pixels, which still fits a
        // picture exactly 30 wide. The settings passed on keep the unscaled borders.
        const Vec4 border = settings.Border * settings.Density;
        if (border.x + border.z > static_cast<float>(picture.Width) ||
            border.y + border.w > static_cast<float>(picture.Height)) {
            source.Document.Fail("the slice borders overlap");
        }
        return Sprite::Compile(picture.Width, picture.Height, picture.Pixels, settings);
    }
};

VELMORA_CONTENT_KIND(SvgKind);

}  // namespace Velmora::Content
