/*
 * Follows text from its markup to its lines: parsing into styled characters, shaping into glyphs
 * from fitting faces, and laying out in a box. Box widths are measured from sample texts rather
 * than written as numbers, so the tests don't depend on the exact metrics of a font. The string
 * tables of all locales are also shaped, which makes this a check of the content as well as of the
 * code.
 */
#include "engine/text/TextLayout.h"

#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/StringTable.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <set>

namespace Velmora {
namespace {

using testing::ElementsAre;

constexpr float Size = 20;

class TextLayoutTest : public EngineTest {
protected:
    static ShapedText Shape(std::string_view markup, std::string_view locale = "en")
    {
        return ShapedText(RichText::Parse(markup, Size), FontWeight::Bold, locale);
    }

    /// The family of each run of glyphs.
    static std::vector<std::string_view> FamiliesOf(const ShapedText& text)
    {
        std::vector<std::string_view> families;
        for (const TextGlyph& glyph : text.Glyphs()) {
            if (families.empty() || families.back() != glyph.Face->Family()) {
                families.push_back(glyph.Face->Family());
            }
        }
        return families;
    }

    static float WidthOf(std::string_view text) { return TextLayout(Shape(text), {.Size = Size}).Extent().x; }

    /// The lines of a text in a box that is just a little wider than `widest`.
    static std::vector<std::string> Wrap(std::string_view text, std::string_view widest, std::string_view locale = "en")
    {
        const ShapedText shaped = Shape(text, locale);
        // The least size equals the full size, so the text can't shrink to fit and has to wrap.
        const TextLayout layout(shaped, {.Extent = {WidthOf(widest) + 1, 1000}, .Size = Size, .MinSize = Size});
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            // Lines are ranges of decoded characters without their end, so they are cut before
            // encoding. Cutting the UTF-8 bytes by these numbers would split letters.
            lines.push_back(Utf8::Encode(shaped.Text().Characters().substr(line.First, line.End - line.First)));
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsByTheRulesOfEachScript)
{
    // The space or line break that ends a line stays with it, and an empty line still holds its
    // own break.
    EXPECT_THAT(Wrap("park the car\n\nnow", "park the"), ElementsAre("park the ", "car\n", "\n", "now"));
    EXPECT_THAT(Wrap("mmmmmmm", "mmm"), ElementsAre("mmm", "mmm", "m"));
    // Four characters would fit, but the full stop may not start a line, so it takes the character
    // before it along.
    EXPECT_THAT(Wrap("开出汽车。继续", "开出汽车", "zh-Hans"), ElementsAre("开出汽", "车。继续"));
    // The first line has six characters in a box for eight. The phrase after it moves down whole
    // instead of filling the rest.
    EXPECT_THAT(Wrap("緑のボタンをお試しください。", "お試しください。", "ja"),
                ElementsAre("緑のボタンを", "お試しください。"));
    EXPECT_THAT(Wrap("차를 밀어보세요", "밀어보세요", "ko"), ElementsAre("차를 ", "밀어보세요"));
}

TEST_F(TextLayoutTest, EvensOutTheLinesOfCentredText)
{
    // The box has room for three words, and filling it would leave one alone on the second line.
    // Centred text is split two and two.
    const TextLayout layout(Shape("one car one car"), {.Extent = {WidthOf("one car one") + 1, 1000},
                                                       .Size = Size,
                                                       .MinSize = Size,
                                                       .Align = HorizontalAlign::Center});
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_NEAR(layout.Lines()[0].Width, layout.Lines()[1].Width, 0.5f);
}

TEST_F(TextLayoutTest, ShrinksRatherThanBreakAWordButNotBelowItsMinimum)
{
    const ShapedText word = Shape("Einstellungen");
    const float width = WidthOf("Einstellungen");

    const TextLayout shrunk(word, {.Extent = {width * 0.77f, 1000}, .Size = Size, .MinSize = 10});
    // 20 * 0.77 is 15.4, and the size goes down to the whole number below.
    EXPECT_EQ(shrunk.Size(), 15);
    EXPECT_EQ(shrunk.Lines().size(), 1u);
    EXPECT_FALSE(shrunk.Overflows());

    // Fitting would take a size of 8, so the layout stops at the minimum of 10 and reports the
    // overflow.
    const TextLayout tooNarrow(word, {.Extent = {width * 0.4f, 1000}, .Size = Size, .MinSize = 10});
    EXPECT_EQ(tooNarrow.Size(), 10);
    EXPECT_TRUE(tooNarrow.Overflows());
    EXPECT_TRUE(TextLayout(word, {.Extent = {1000, 8}, .Size = Size, .MinSize = 10}).Overflows());
}

TEST_F(TextLayoutTest, HasGlyphsForEveryLanguageAndCountsThoseItLacks)
{
    EXPECT_EQ(Shape("Größe œuvre ¿niño? ação Ёжик 駐車場 주차장 停车场\n× € “…”").MissingGlyphs(), 0);
    // The emoji and the Thai letter are missing, while a and b are not. The line break in the text
    // above doesn't count as missing either.
    EXPECT_EQ(Shape("a\U0001F697b\u0E01").MissingGlyphs(), 2);
    // Japanese and Chinese share this code point but write it differently, so the locale must
    // choose the glyph.
    EXPECT_NE(Shape("直", "ja").Glyphs()[0].Id, Shape("直", "zh-Hans").Glyphs()[0].Id);
}

TEST_F(TextLayoutTest, SetsRussianWholeInAFaceWithRussianLetters)
{
    // In Russian, Latin letters and digits stay in the Cyrillic face too. In the other locales
    // that face takes just the Cyrillic part, and Chinese quotation marks come from the Chinese
    // face.
    const struct {
        std::string_view Text;
        std::string_view Locale;
        std::vector<std::string_view> Families;
    } cases[] = {
        {"Удалить аккаунт: «Velmora», 12 — ок?", "ru", {"Manrope"}},
        {"Русский · English", "en", {"Manrope", "Comfortaa"}},
        {"Ёжик, Größe 12 “…”", "de", {"Manrope", "Comfortaa"}},
        {"緑のボタン 12", "ja", {"Noto Sans CJK JP", "Comfortaa"}},
        {"停车场“…”", "zh-Hans", {"Noto Sans CJK SC"}},
    };
    for (const auto& [text, locale, families] : cases) {
        EXPECT_EQ(FamiliesOf(Shape(text, locale)), families) << text;
    }

    std::set<const FontFace*> weights;
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::Heavy}) {
        // Compares the faces themselves, since a weight that fell back on another would have the
        // same family name.
        weights.insert(ShapedText(RichText::Plain("д"), weight, "ru").Glyphs()[0].Face);
    }
    EXPECT_EQ(weights.size(), 3u);
}

TEST_F(TextLayoutTest, ShowsEveryTextOfEveryLanguageAndRussianInItsOwnFaceAlone)
{
    for (const std::string_view locale : Localization::Locales) {
        const auto table = Assets::Load<StringTable>(fmt::format("Strings/{}.strings", locale));
        ASSERT_TRUE(table) << locale;
        for (const auto& [key, text] : table->All()) {
            for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold, FontWeight::Heavy}) {
                const ShapedText shaped(RichText::Parse(text, Size), weight, locale);
                EXPECT_EQ(shaped.MissingGlyphs(), 0) << locale << " " << key;
                if (locale == "ru") {
                    // Asks for exactly one family, so an empty Russian text would fail here as
                    // well.
                    EXPECT_THAT(FamiliesOf(shaped), ElementsAre("Manrope")) << key;
                }
            }
        }
    }
}

TEST(RichText, ResolvesTagsAndLeavesOtherBracketsAsText)
{
    // The tags overlap on purpose: closing the bold leaves the colour open, so c is red but not
    // bold. Its size of 40 over the base of 20 is a scale of 2.
    const RichText text = RichText::Parse("<b>a<color=#f00>b</b><size=40>c</size></color><link=\"x=1\">d</link>", Size);
    ASSERT_EQ(text.Characters(), U"abcd");
    EXPECT_TRUE(text.StyleAt(1).Bold);
    EXPECT_FALSE(text.StyleAt(2).Bold);
    EXPECT_EQ(text.StyleAt(2).Tint, Color::FromRgb(0xff0000));
    EXPECT_EQ(text.StyleAt(2).Scale, 2);
    EXPECT_EQ(text.StyleAt(3).Tint, std::nullopt);
    EXPECT_EQ(text.StyleAt(3).Link, "x=1");

    // Unknown tags, a closing tag that nothing opened, bad values and bare brackets must all come
    // through unchanged.
    const std::string strays = "1 < 2 <i></b><size=nan><color=x><> <";
    EXPECT_EQ(Utf8::Encode(RichText::Parse(strays, Size).Characters()), strays);
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(Utf8::Decode("aé車\U0001F697"), U"aé車\U0001F697");
    EXPECT_EQ(Utf8::Encode(U"aé車\U0001F697"), "aé車\U0001F697");
    // Between the bars are an overlong form, a lone continuation byte, a surrogate, a byte that
    // UTF-8 never uses and a sequence cut short. Each becomes one replacement character, however
    // many bytes it has.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF|\x80|\xED\xA0\x80|\xFF|\xE8\xBB"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD|\uFFFD");
}

}  // namespace
}  // namespace Velmora
