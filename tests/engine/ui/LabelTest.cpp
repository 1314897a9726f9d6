/*
 * Checks where a label gets its text and which link lies under a point. A key is looked up in the
 * table of the current locale and its arguments are filled in, again whenever the locale changes,
 * until a text is set directly.
 */
#include "engine/ui/Label.h"

#include "engine/text/Localization.h"
#include "engine/text/StringTable.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

class LabelTest : public InterfaceTest {
protected:
    static void SetTexts(std::string_view locale, StringTable::Entries entries)
    {
        Localization::Get().SetTable(locale, std::make_shared<StringTable>(std::move(entries)));
    }
};

TEST_F(LabelTest, FollowsTheLanguageUntilItIsGivenATextOfItsOwn)
{
    SetTexts("en", {{"Level", "Level {0} of {1} {2}"}, {"Ok", "OK"}});
    SetTexts("de", {{"Level", "{1}: Stufe <b>{0}</b>"}});
    Localization::Get().SetLocale("en");
    Label& label = Place<Label>({0, 0, 400, 50});

    // The first argument looks like a placeholder itself. It must appear as it is, so filling in
    // may not go over its own result, and {2} stays because it has no argument.
    label.SetKey("Level", {"{1}", "9"});
    EXPECT_EQ(label.Text(), "Level {1} of 9 {2}");
    Localization::Get().SetLocale("de");
    EXPECT_EQ(label.PlainText(), "9: Stufe {1}");
    // The German table lacks this key, so the English text steps in. A key that no table has is
    // shown itself and logs an error.
    label.SetKey("Ok");
    EXPECT_EQ(label.Text(), "OK");
    label.SetKey("Lost");
    EXPECT_EQ(label.Text(), "Lost");
    EXPECT_EQ(TakeErrors().size(), 1u);
    label.SetText("42");
    EXPECT_EQ(label.Text(), "42");

    EXPECT_EQ(Localization().Locale(), "de") << "the next start keeps the choice";
}

TEST_F(LabelTest, FindsTheLinkUnderAPoint)
{
    Label& label = Place<Label>({100, 500, 400, 100});
    label.SetAlignment(HorizontalAlign::Right, VerticalAlign::Top);
    label.SetText("Read our\n<link=\"https://example.org\">terms</link>");

    EXPECT_EQ(label.LinkAt({480, 540}), "https://example.org");
    // The misses are on the line above, left of the short right-aligned word, and below the last
    // line.
    for (const Vec2& miss : {Vec2(480, 580), Vec2(120, 540), Vec2(480, 505)}) {
        EXPECT_EQ(label.LinkAt(miss), std::nullopt) << miss.x << ", " << miss.y;
    }
}

}  // namespace
}  // namespace Velmora
