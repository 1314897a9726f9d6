/*
 * Cuts a styled text into runs that share a face, shapes each run into glyphs, and marks how a
 * line may break after each glyph. The face depends on character, weight and locale, so bold text
 * or another script may start a new run. Breaks are marked last, because each one depends on where
 * the next glyph's character lies, even across runs. Lengths stay in ems, so one shaping serves
 * every size.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/Fonts.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace Velmora {
namespace {

bool IsControl(char32_t character)
{
    return character < U' ';
}

bool IsSpace(char32_t character)
{
    return IsControl(character) || character == U' ' || character == U'\u3000';
}

bool IsHangulSyllable(char32_t character)
{
    return character >= U'\uAC00' && character <= U'\uD7A3';
}

bool IsHiragana(char32_t character)
{
    return character >= U'\u3041' && character <= U'\u309F';
}

/// Hiragana, katakana or kanji.
bool IsJapaneseLetter(char32_t character)
{
    return character >= U'\u3041' && character <= U'\u9FFF' && character != U'・';
}

FontWeight Bolder(FontWeight weight)
{
    // `Heavy` has nothing above it, so bold text within it looks the same.
    return weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Heavy;
}

/// Korean has spaces, and reads best broken only there, though the standard rules allow a break at any syllable.
bool IsInsideKoreanWord(char32_t before, char32_t after)
{
    return IsHangulSyllable(after) && !IsSpace(before);
}

/// Japanese has no spaces, and reads best broken between phrases. One ends at punctuation, at the particle "wo", or
/// where its endings, in hiragana, give way to another script; the polite "o" and "go" belong to the word that follows.
bool IsInsideJapanesePhrase(char32_t before, char32_t after)
{
    if (!IsJapaneseLetter(before) || before == U'を') {
        return false;
    }
    // In "食べた猫" the only break left is the one before "猫", where hiragana gives way to kanji.
    return !IsHiragana(before) || IsHiragana(after) || before == U'お' || before == U'ご';
}

}  // namespace

ShapedText::ShapedText(RichText text, FontWeight weight, std::string_view locale) : _text(std::move(text))
{
    const std::u32string& characters = _text.Characters();
    const auto faceAt = [&](std::size_t index) {
        // A control character such as a newline is looked up as a space, so that it does not call
        // for a glyph of its own.
        const char32_t shown = IsControl(characters[index]) ? U' ' : characters[index];
        return Fonts::Get().FaceFor(shown, _text.StyleAt(index).Bold ? Bolder(weight) : weight, locale);
    };
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        const FontFace* face = faceAt(first);
        // Takes one character before it compares, so a run is never empty and the outer loop moves
        // on.
        do {
            ++end;
        } while (end < characters.size() && faceAt(end) == face);
        if (face) {
            AddRun(*face, first, end);
        }
    }
    MarkBreaks(locale);
}

int ShapedText::MissingGlyphs() const
{
    // Blanks do not count, since nothing would be seen of them anyway.
    const auto isMissing = [](const TextGlyph& glyph) { return glyph.Id == 0 && !glyph.IsBlank; };
    return static_cast<int>(std::count_if(_glyphs.begin(), _glyphs.end(), isMissing));
}

void ShapedText::AddRun(const FontFace& face, std::size_t first, std::size_t end)
{
    for (const ShapedGlyph& shaped : face.Shape(_text.Characters(), first, end - first)) {
        const char32_t character = _text.Characters()[shaped.Character];
        TextGlyph glyph{shaped, &face, _text.StyleAt(shaped.Character).Scale, IsSpace(character)};
        // Control characters keep their glyph, which carries the line break, but take no room.
        glyph.Advance *= IsControl(character) ? 0 : glyph.Scale;
        glyph.Offset *= glyph.Scale;
        _glyphs.push_back(glyph);
    }
}

void ShapedText::MarkBreaks(std::string_view locale)
{
    if (_glyphs.empty()) {
        return;
    }
    [[maybe_unused]] static const bool isInitialised = (init_linebreak(), true);
    const std::u32string& characters = _text.Characters();
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(),
                         std::string(locale).c_str(), breaks.data());

    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        TextGlyph& glyph = _glyphs[i];
        // A glyph covers the characters up to the next glyph's. If a ligature shows characters 3
        // and 4, the next glyph starts at 5, and the break is read after 4.
        const std::size_t next = i + 1 < _glyphs.size() ? _glyphs[i + 1].Character : characters.size();
        // Several glyphs can make up one character, and only the last of them may end a line.
        if (next == glyph.Character) {
            glyph.BreakAfter = LineBreak::Never;
        } else if (characters[next - 1] == U'\n') {
            glyph.BreakAfter = LineBreak::Mandatory;
        } else if (breaks[next - 1] == LINEBREAK_ALLOWBREAK &&
                   !IsInsideKoreanWord(characters[next - 1], characters[next]) &&
                   !(locale == "ja" && IsInsideJapanesePhrase(characters[next - 1], characters[next]))) {
            glyph.BreakAfter = LineBreak::Allowed;
        }
    }
}

}  // namespace Velmora
