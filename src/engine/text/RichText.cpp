/*
 * Turns markup into characters with a style for each. `Parse` goes through it piece by piece: a
 * known tag changes the set of open tags, and anything else is appended in the style that those
 * add up to. Each `Append` stores one style and points all its new characters at it.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace Velmora {
namespace {

constexpr float LargestScale = 8;

// Both are views into the markup, so a tag may not outlive it.
struct Tag {
    std::string_view Name;
    std::string_view Value;
};

Tag SplitTag(std::string_view inside)
{
    const std::size_t equals = inside.find('=');
    if (equals == std::string_view::npos) {
        return {inside, {}};
    }
    std::string_view value = inside.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return {inside.substr(0, equals), value};
}

std::optional<float> ParseScale(std::string_view value, float baseSize)
{
    const bool isPercent = value.ends_with('%');
    value.remove_suffix(isPercent ? 1 : 0);
    // Against a base size of 40, "20" and "50%" both give 0.5. A value that cannot be read counts
    // as 0 and is refused, as is a scale above the largest, and the tag then shows as text.
    const float scale = ParseNumber<float>(value).value_or(0) / (isPercent ? 100 : baseSize);
    return scale > 0 && scale <= LargestScale ? std::optional(scale) : std::nullopt;
}

/// The tags that are open at some point of a text. They may close in any order.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _baseSize(baseSize) {}

    /// False when it is not a tag that we know.
    bool Take(const Tag& tag)
    {
        if (tag.Name.starts_with('/')) {
            return Close(tag.Name.substr(1));
        }
        // A trial on a throwaway style checks name and value together. Only tags that pass are
        // kept, so `Style` need not look at the result again.
        TextStyle trial;
        if (!Apply(tag, trial)) {
            return false;
        }
        _tags.push_back(tag);
        return true;
    }

    TextStyle Style() const
    {
        TextStyle style;
        // They apply in the order of opening, so the latest colour or size wins. Sizes replace
        // each other and do not multiply.
        for (const Tag& tag : _tags) {
            Apply(tag, style);
        }
        return style;
    }

private:
    bool Close(std::string_view name)
    {
        // The search runs backwards, so that a closing tag ends the latest one open under its
        // name.
        const auto open = std::find_if(_tags.rbegin(), _tags.rend(), [&](const Tag& tag) { return tag.Name == name; });
        if (open == _tags.rend()) {
            return false;
        }
        // Turns the reverse iterator into a forward one to the same tag, as `erase` needs.
        _tags.erase(std::next(open).base());
        return true;
    }

    bool Apply(const Tag& tag, TextStyle& style) const
    {
        if (tag.Name == "b") {
            style.Bold = true;
        } else if (tag.Name == "u") {
            style.Underline = true;
        } else if (tag.Name == "link") {
            style.Link = tag.Value;
        } else if (tag.Name == "color") {
            style.Tint = Color::Parse(tag.Value);
            return style.Tint.has_value();
        } else if (const auto scale = ParseScale(tag.Value, _baseSize); scale && tag.Name == "size") {
            style.Scale = *scale;
        } else {
            return false;
        }
        return true;
    }

    float _baseSize;
    std::vector<Tag> _tags;
};

}  // namespace

RichText RichText::Plain(std::string_view text)
{
    RichText result;
    result.Append(text, {});
    return result;
}

RichText RichText::Parse(std::string_view markup, float baseSize)
{
    RichText result;
    OpenTags tags(baseSize);
    while (!markup.empty()) {
        const std::size_t close = markup.find('>');
        if (markup.front() == '<' && close != std::string_view::npos) {
            const Tag tag = SplitTag(markup.substr(1, close - 1));
            if (tag.Name == "br") {
                result.Append("\n", tags.Style());
            }
            if (tag.Name == "br" || tags.Take(tag)) {
                markup.remove_prefix(close + 1);
                continue;
            }
        }
        // The search skips the first character. A "<" that began no known tag is thus taken as
        // text, and the loop always moves on: "1 < 2" is appended as "1 " and "< 2".
        const std::string_view text = markup.substr(0, markup.find('<', 1));
        result.Append(text, tags.Style());
        markup.remove_prefix(text.size());
    }
    return result;
}

void RichText::Append(std::string_view text, const TextStyle& style)
{
    _characters += Utf8::Decode(text);
    // Only the new characters get this index, that of the style pushed next, so the order of these
    // two lines matters.
    _styleOfCharacter.resize(_characters.size(), _styles.size());
    _styles.push_back(style);
}

}  // namespace Velmora
