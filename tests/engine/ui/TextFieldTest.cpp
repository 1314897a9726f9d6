/*
 * Types into a text field through platform events and checks the text it stores, the text its
 * label shows and the events it raises. Each test starts from a tapped, and so focused, field made
 * from a template. Stored and shown text can differ while a composition is open, so they are
 * checked apart.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Template.h"
#include "support/Authored.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

using Platform::Key;

class TextFieldTest : public InterfaceTest {
protected:
    // The field finds its label and placeholder by the child names "Text" and "Hint". Doubled
    // braces are literal ones for fmt, and the single pair takes the flag, which prints as true or
    // false and so stays valid JSON.
    TextField& TappedField(bool isMultiLine)
    {
        const std::string source = fmt::format(R"({{
            "name": "Field", "rect": {{"size": [300, 100]}},
            "components": {{"TextField": {{"Label": "Text", "Placeholder": "Hint", "MultiLine": {}}}}},
            "children": [{{"name": "Text", "rect": {{"size": [300, 100]}}, "components": {{"Label": {{}}}}}},
                         {{"name": "Hint"}}]}})",
                                               isMultiLine);
        auto& field = Authored().Add<Template>("Field.prefab", source)->Instantiate(&Root()).Require<TextField>();
        Tap(field);
        return field;
    }

    void Type(std::string text) { Send(Platform::TextEvent{std::move(text)}); }
    void Hit(Key key) { Send(Platform::KeyEvent{key}); }
};

TEST_F(TextFieldTest, EditsByCharacterWithinItsLimitAndSubmits)
{
    TextField& field = TappedField(false);
    field.SetCharacterLimit(6);
    std::vector<std::string> ends;
    field.Submitted.Connect(&field, [&](const std::string& text) { ends.push_back("submit " + text); });
    field.EditEnded.Connect(&field, [&](const std::string& text) { ends.push_back("end " + text); });
    EXPECT_TRUE(field.GetNode().Require("Hint").IsActive());

    // The line break is dropped in a single-line field, leaving three characters. Left puts the
    // caret before "b", and Backspace takes the whole 車, not one of its bytes.
    Type("é車\r\nb");
    Hit(Key::Left);
    Hit(Key::Backspace);
    // Two characters stand and the limit is 6, so the first four, "<b>1", go in at the caret and
    // "2345" is lost. The tag shows as typed.
    Type("<b>12345");
    EXPECT_EQ(field.GetLabel()->PlainText(), "é<b>1b");
    EXPECT_FALSE(field.GetNode().Require("Hint").IsActive());
    Hit(Key::Home);
    // At the start Backspace has nothing to remove, while Delete takes the "é" after the caret.
    Hit(Key::Backspace);
    Hit(Key::Delete);
    Hit(Key::Enter);
    // Enter has ended the edit, so this must not reach the text.
    Type("x");
    EXPECT_THAT(ends, testing::ElementsAre("submit <b>1b", "end <b>1b"));
    EXPECT_EQ(field.Text(), "<b>1b");

    Tap(field);
    Hit(Key::Back);
    // Back adds one entry where Enter added two.
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(TextFieldTest, ShowsACompositionUntilItIsCommittedOrTheFieldIsLeft)
{
    TextField& field = TappedField(false);
    Send(Platform::CompositionEvent{"くるま"});
    EXPECT_EQ(field.GetLabel()->Text(), "くるま");
    EXPECT_EQ(field.Text(), "");
    // The committed text replaces the composition instead of following it.
    Type("車");
    Send(Platform::CompositionEvent{"を"});
    // Leaving the field keeps the open composition as text.
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(field.Text(), "車を");
}

TEST_F(TextFieldTest, SlidesItsLinesToKeepTheCaretInView)
{
    TextField& field = TappedField(true);
    const auto slide = [&] { return field.GetLabel()->GetRect().AnchoredPosition(); };
    Type("a\nb\nc");
    Hit(Key::Enter);
    // Enter opens a fourth line. At 40 a line the text is 160 high against the field's 100, so it
    // slides by 60.
    EXPECT_EQ(slide(), Vec2(0, 60));

    // Three steps up lead from the empty fourth line to the first, and End goes behind its "a".
    for (const Key key : {Key::Up, Key::Up, Key::Up, Key::End}) {
        Hit(key);
    }
    Type("!");
    EXPECT_EQ(field.Text(), "a!\nb\nc\n");
    EXPECT_EQ(slide(), Vec2(0, 0));
}

}  // namespace
}  // namespace Velmora
