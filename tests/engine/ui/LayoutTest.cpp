/*
 * Places groups with children, lets a frame or an explicit rebuild lay them out, and compares the
 * resulting rectangles. The numbers cover stacking, sharing out width, and a parent that takes its
 * size from wrapped text.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"
#include "support/InterfaceTest.h"

namespace Velmora {
namespace {

using LayoutTest = InterfaceTest;

Rect RectOf(const Component& component)
{
    return Interface::ScreenRect(component.GetNode());
}

TEST_F(LayoutTest, AColumnStacksItsActiveChildrenAndLeavesATweenAlone)
{
    Column& column = Place<Column>({0, 0, 200, 400});
    column.Padding = {10, 0, 30, 20};
    column.Spacing = 5;
    column.VAlign = VerticalAlign::Top;
    Image& first = Place<Image>({0, 0, 100, 50}, &column.GetNode());
    Place<LayoutElement>({0, 0, 100, 50}, &column.GetNode()).Ignore = true;
    Image& second = Place<Image>({0, 0, 40, 30}, &column.GetNode());
    RunFrame();
    // The padding takes 10 on the left, 30 on the right and 20 at the top. That leaves 160 of
    // width, so x is 10 + (160 - 100) / 2 = 40, and y is 400 - 20 - 50 = 330.
    EXPECT_EQ(RectOf(first), (Rect{40, 330, 100, 50}));
    // Starts 5 below the first image, at 325, and is 30 high. The ignored element between them
    // takes neither room nor spacing.
    EXPECT_EQ(RectOf(second), (Rect{70, 295, 40, 30}));

    first.GetNode().SetActive(false);
    RunFrame();
    EXPECT_EQ(RectOf(second).Y, 350);

    // Moving a child must not make the column lay out again, or it would undo each step of a
    // tween.
    second.GetRect().SetAnchoredPosition({1, 2});
    RunFrame();
    EXPECT_EQ(second.GetRect().AnchoredPosition(), Vec2(1, 2));
}

TEST_F(LayoutTest, ARowSharesOutWhatRoomThereIs)
{
    Row& row = Place<Row>({});
    row.ControlWidth = true;
    LayoutElement& firm = Place<LayoutElement>({}, &row.GetNode());
    LayoutElement& flexible = Place<LayoutElement>({}, &row.GetNode());
    firm.MinWidth = 50;
    firm.PreferredWidth = flexible.PreferredWidth = 100;
    flexible.FlexibleWidth = 1;

    // Least widths hold even when the room is too small. At 125, the 75 beyond the least is half
    // of the 150 up to the preferred widths, so both get half of their way. At 300, the spare 100
    // goes to the flexible one.
    for (const auto& [room, widths] : {std::pair{20.0f, Vec2(50, 0)}, {125, {75, 50}}, {300, {100, 200}}}) {
        row.GetRect().SetSize({room, 10});
        Layout::Rebuild(row.GetNode());
        EXPECT_EQ(Vec2(RectOf(firm).Width, RectOf(flexible).Width), widths) << room;
    }
}

TEST_F(LayoutTest, ABubbleFitsItsTextInOneRebuild)
{
    Row& bubble = Place<Row>({});
    bubble.Padding = Vec4(10);
    bubble.ControlWidth = bubble.ControlHeight = true;
    SizeFitter& fitter = bubble.GetNode().Add<SizeFitter>();
    fitter.Width = fitter.Height = FitMode::PreferredSize;
    Label& label = Place<Label>({}, &bubble.GetNode());
    label.SetText("Swipe the cars out of the lot");

    Layout::Rebuild(bubble.GetNode());
    EXPECT_NEAR(bubble.GetRect().Size().x, label.PreferredWidth() + 20, 0.01f);
    EXPECT_EQ(label.Lines().Lines().size(), 1u);

    label.GetNode().Add<LayoutElement>().PreferredWidth = 300;
    // The height depends on how the text wraps, so the width has to be settled first within the
    // same rebuild. The text must wrap here, not shrink.
    Layout::Rebuild(bubble.GetNode());
    EXPECT_NEAR(bubble.GetRect().Size().y, label.Lines().Extent().y + 20, 0.01f);
    EXPECT_EQ(label.Lines().Lines().size(), 2u);
    EXPECT_EQ(label.Lines().Size(), label.FontSize());
}

}  // namespace
}  // namespace Velmora
