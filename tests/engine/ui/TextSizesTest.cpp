/*
 * Checks that buttons standing side by side show their words at one common size, the one at which
 * the longest words fit. The tests build a row with a short and a long text, run a frame so that
 * the sizes are worked out, and compare the size of the laid-out lines with the size that was set.
 * The second test changes one thing at a time to find what takes a button out of the common size.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/InterfaceTest.h"

#include <functional>

namespace Velmora {
namespace {

class TextSizesTest : public InterfaceTest {
protected:
    static constexpr float Size = 40;
    static constexpr const char* Short = "Quit";
    static constexpr const char* Long = "Keep on playing";

    /// A button of the same look as the others, with its words in a child "Text".
    template <class C = Button>
    Label& AddButton(Node& parent, float x, std::string text, float size = Size)
    {
        C& control = Place<C>({x, 0, 160, 60}, &parent);
        Label& label = Place<Label>({0, 0, 160, 60}, &control.GetNode());
        label.GetNode().SetName("Text");
        label.SetText(std::move(text));
        label.SetFontSize(size);
        label.SetWrap(false);
        return label;
    }

    Node& AddRow() { return Node::Create("Row", &Root()); }

    // The size the lines were laid out at, which can be below the font size that was set.
    static float Shown(const Label& label) { return label.Lines().Size(); }
};

TEST_F(TextSizesTest, ButtonsSideBySideTakeTheSizeAtWhichTheLongestWordsFit)
{
    Node& row = AddRow();
    Label& quit = AddButton(row, 0, Short);
    Label& playOn = AddButton<Toggle>(row, 200, Long);
    RunFrame();
    const float fitting = playOn.FittingSize();
    ASSERT_LT(fitting, Size) << "the long words must shrink to fit";
    EXPECT_FALSE(playOn.Overflows());
    EXPECT_EQ(Shown(quit), fitting);
    EXPECT_EQ(Shown(playOn), fitting);
    // FittingSize speaks for the label alone, so the neighbour's long words do not lower it.
    EXPECT_EQ(quit.FittingSize(), Size) << "alone it would keep its size";

    playOn.SetText("Play");
    RunFrame();
    EXPECT_EQ(Shown(quit), Size);
    EXPECT_EQ(Shown(playOn), Size);

    playOn.SetText(Long);
    RunFrame();
    // The label's parent is the button, so this hides the whole button and not just its words.
    playOn.GetNode().Parent()->SetActive(false);
    RunFrame();
    EXPECT_EQ(Shown(quit), Size) << "a button that has gone no longer counts";
}

TEST_F(TextSizesTest, KeepsApartWordsThatDoNotStandSideBySide)
{
    using Arrangement = std::function<void(Label & quit, Label & playOn)>;
    // "nothing" is the control: there the short words must shrink with the long ones. Each other
    // entry breaks one condition, and the short words must then stay at 40.
    const std::pair<const char*, Arrangement> arrangements[] = {
        {"nothing", [](Label&, Label&) {}},
        {"a button under another parent",
         [&](Label&, Label& playOn) { playOn.GetNode().Parent()->SetParent(&AddRow()); }},
        {"a label of another size", [](Label&, Label& playOn) { playOn.SetFontSize(Size - 2); }},
        {"a label in another place", [](Label&, Label& playOn) { playOn.GetNode().SetName("Count"); }},
        {"a label that keeps its size", [](Label& quit, Label&) { quit.SetShrink(false); }},
        {"a button within the button",
         [&](Label&, Label& playOn) {
             Node& outer = *playOn.GetNode().Parent();
             // The words now belong to a button one level deeper, which is no longer a sibling of
             // the short one's button.
             playOn.GetNode().SetParent(&Place<Button>({0, 0, 160, 60}, &outer).GetNode());
         }},
    };
    for (const auto& [change, arrange] : arrangements) {
        Node& row = AddRow();
        Label& quit = AddButton(row, 0, Short);
        Label& playOn = AddButton(row, 200, Long);
        arrange(quit, playOn);
        RunFrame();
        // The comparison goes through a string_view, since two plain pointers would compare
        // addresses and not the words.
        EXPECT_EQ(Shown(quit) == Size, change != std::string_view("nothing")) << change;
        // The row goes before the next arrangement, so its buttons cannot influence the next pair.
        row.DestroyNow();
    }
}

}  // namespace
}  // namespace Velmora
