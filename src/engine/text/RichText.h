// Text with its markup resolved into a style for every character.
#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct TextStyle {
    bool Bold = false;
    bool Underline = false;
    std::optional<Color> Tint;  ///< Empty for the label's own colour.
    float Scale = 1;            ///< Of the label's size.
    std::string Link;
};

class RichText {
public:
    /// Takes the text as it stands.
    static RichText Plain(std::string_view text);

    /// Understands `<b>`, `<u>`, `<color=#rrggbb>`, `<size=40>` (against `baseSize`), `<size=80%>`, `<link="id">` and
    /// `<br>`. Anything else in angle brackets is text.
    static RichText Parse(std::string_view markup, float baseSize);

    const std::u32string& Characters() const { return _characters; }
    const TextStyle& StyleAt(std::size_t character) const { return _styles[_styleOfCharacter[character]]; }

private:
    void Append(std::string_view text, const TextStyle& style);

    std::u32string _characters;
    std::vector<std::size_t> _styleOfCharacter;
    std::vector<TextStyle> _styles;
};

}  // namespace Velmora
