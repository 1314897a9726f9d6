/*
 * Tests the debug and table widgets in live scenes, several of them built from short JSON
 * templates. The table fixture is its own data source: the table asks it for counts, heights and
 * cells, and the tests scroll the content and read back which rows are active and where. The
 * remaining tests raise button or field signals, let frames pass or flip a setting, and check
 * texts, preferences and canvases.
 */
#include "Script/Utils/Debug/LabelInput.h"
#include "Script/Utils/Debug/ShowFps.h"
#include "Script/Utils/Debug/SwitchTargetActive.h"
#include "Script/Utils/Ui/SetSingleCanvas.h"
#include "Script/Utils/Ui/TableView.h"
#include "engine/input/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "platform/storage/Preferences.h"
#include "support/Authored.h"
#include "support/InterfaceTest.h"

namespace Velmora::Script::Utils {
namespace {

using namespace Marl::UI;
using testing::ElementsAre;
using testing::Pair;

class ToolkitWidgets : public InterfaceTest {
protected:
    Node& Build(std::string_view json) { return Authored().Add<Template>("Widget.prefab", json)->Instantiate(&Root()); }
};

class TableViewTest : public ToolkitWidgets, public ITableViewDataSource {
protected:
    // The member initialisers have built Table by now. ReloadData is left to the tests, which may
    // change Heights first.
    TableViewTest() { Table.DataSource = this; }

    int GetNumOfSections(TableView&) override { return static_cast<int>(Heights.size()); }
    int GetNumOfCellsInSection(TableView&, int section) override { return static_cast<int>(Heights[section].size()); }
    float GetHeightOfCell(TableView&, int section, int row) override { return Heights[section][row]; }

    TableViewCell& GetTableViewCell(TableView& table, int section, int row) override
    {
        // The cells made here are of type row alone, so a queue for another type has to be empty;
        // mixing the types would show here.
        EXPECT_FALSE(table.DequeueCell("title"));
        TableViewCell* cell = table.DequeueCell("row");
        cell = cell ? cell : &Node::Create("", &table.Content()).Add<TableViewCell>();
        cell->TypeIdentifier = "row";
        cell->GetNode().SetName(fmt::format("{}.{}", section, row));
        return *cell;
    }

    /// The active rows with their distances from the top.
    std::map<std::string, float> RowsAt(float offset)
    {
        // The content hangs from its top edge, so a positive y scrolls down, while rows below the
        // top have a negative y, whose sign is turned round for the result.
        Table.Content().GetRect().SetAnchoredPosition({0, offset});
        RunFrame();
        std::map<std::string, float> rows;
        for (Node* row : Table.Content().Children()) {
            if (row->IsActive()) {
                rows[row->Name()] = -row->GetRect().AnchoredPosition().y;
            }
        }
        return rows;
    }

    std::vector<std::vector<float>> Heights{{100, 50}, {}, {80, 100, 100}};
    TableView& Table = Build(R"({"rect": {"size": [300, 120]},
        "components": {"ScrollView": {"Content": "Content"}, "TableView": {}},
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1]}}]})")
                           .Require<TableView>();
};

TEST_F(TableViewTest, KeepsOnlyTheRowsInViewAndUsesTheOthersAgain)
{
    Table.ReloadData();
    // The heights add up to 430, and the stretched anchors make SizeDelta the excess over the view
    // of 120.
    EXPECT_EQ(Table.Content().GetRect().SizeDelta(), Vec2(0, 310));
    EXPECT_EQ(Table.Content().Child(0).GetRect().Size(), Vec2(300, 100));
    EXPECT_THAT(RowsAt(28), ElementsAre(Pair("0.0", 0), Pair("0.1", 100)));
    // The rows start at 0, 100, 150, 230 and 330. At 32 the view reaches 152 and would touch 2.0,
    // but that is only 4 from the last refresh at 28; 33 is 5 away and refreshes.
    EXPECT_EQ(RowsAt(32).size(), 2u) << "too small a move";
    EXPECT_EQ(RowsAt(33).size(), 3u);
    EXPECT_THAT(RowsAt(100), ElementsAre(Pair("0.1", 100), Pair("2.0", 150)));
    EXPECT_THAT(RowsAt(310), ElementsAre(Pair("2.1", 230), Pair("2.2", 330)));
    // No more than three rows were in view at once, so scrolling to the end must not have made a
    // fourth.
    EXPECT_EQ(Table.Content().ChildCount(), 3);
}

TEST_F(TableViewTest, MakesItsRowsAnewForANewScreenWhereverItWasScrolled)
{
    Table.ReloadData();
    EXPECT_THAT(RowsAt(100), ElementsAre(Pair("0.1", 100), Pair("2.0", 150)));
    Table.GetRect().SetSize({400, 220});
    // The offset stays at 100, so it is the new screen and not a move that has to bring the rows
    // anew, now for a view from 100 to 320.
    Screen::Get().SetSize({1000, 1334});
    EXPECT_THAT(RowsAt(100), ElementsAre(Pair("0.1", 100), Pair("2.0", 150), Pair("2.1", 230)));
    ASSERT_EQ(Table.Content().ChildCount(), 3);
    for (Node* row : Table.Content().Children()) {
        EXPECT_EQ(row->GetRect().Size().x, 400);
    }
}

TEST_F(TableViewTest, ATableWithoutRowsStaysEmpty)
{
    Heights = {{}};
    Table.ReloadData();
    EXPECT_TRUE(RowsAt(20).empty());
}

TEST_F(ToolkitWidgets, ANumberInputShowsTheLastValidNumberAfterItsPrefix)
{
    Node& node = Build(R"({"components": {"LabelInput": {"FormatStr": "Zoom", "ShowTextWithFormat": true}},
        "children": [{"name": "label", "components": {"Label": {}}},
                     {"name": "input", "components": {"TextField": {"Label": "Text"}},
                      "children": [{"name": "Text", "components": {"Label": {}}}]}]})");
    auto& field = node.Require<TextField>("input");
    std::vector<float> submitted;
    node.Get<LabelInput>()->OnEvent_ValidSubmit.Connect(&node, [&](float value) { submitted.push_back(value); });
    field.Submitted.Emit("Zoom : 3");
    field.Submitted.Emit("Zoom : far");
    // Text that is no number raises nothing and puts the last valid value back into the field.
    EXPECT_THAT(submitted, ElementsAre(3));
    EXPECT_EQ(field.Text(), "Zoom : 3.00");
    EXPECT_EQ(node.Require<Label>("label").Text(), "Zoom");
}

TEST_F(ToolkitWidgets, ASwitchStartsHiddenAndRemembersAClick)
{
    Node& node = Build(R"({"components": {"Label": {}, "Button": {}, "SwitchTargetActive": {"Target": "Stats"}},
        "children": [{"name": "Stats"}]})");
    RunFrame();
    EXPECT_FALSE(node.Child(0).IsActive());
    node.Get<Button>()->Clicked.Emit();
    EXPECT_TRUE(node.Child(0).IsActive());
    EXPECT_EQ(node.Get<Label>()->Text(), "Hide Stats");
    EXPECT_EQ(Platform::Preferences::Get().GetInt("Debug_Switch_Stats"), 1);

    node.Child(0).DestroyNow();
    node.Get<Button>()->Clicked.Emit();
    // DestroyNow removes the target at once; a click without one must not store an entry under the
    // bare prefix.
    EXPECT_FALSE(Platform::Preferences::Get().Has("Debug_Switch_"));
}

TEST_F(ToolkitWidgets, TheFrameRateShowsAfterTheSecondMeasurement)
{
    Label& label = Place<Label>({0, 0, 200, 50});
    label.GetNode().Add<ShowFps>();
    RunFor(1.5);
    EXPECT_EQ(label.Text(), "");
    RunFor(1);
    EXPECT_EQ(label.Text(), "FPS : 60.00");
}

TEST_F(ToolkitWidgets, ASingleCanvasSortsAsItsParentAndNeedsOne)
{
    Root().Get<Canvas>()->SetSortingOrder(7);
    auto& below = Place<SetSingleCanvas>({});
    auto& orphan = Node::Create("Orphan").Add<SetSingleCanvas>();
    below.SetIsSingleCanvas(true);
    orphan.SetIsSingleCanvas(true);
    // The canvas below the root overrides sorting to have an order of its own and takes 7 from its
    // parent. With no canvas above it, the orphan gets none.
    EXPECT_FALSE(orphan.CanvasIns());
    EXPECT_TRUE(below.CanvasIns()->OverridesSorting());
    EXPECT_EQ(below.CanvasIns()->SortingOrder(), 7);
    below.SetIsSingleCanvas(false);
    EXPECT_FALSE(below.CanvasIns());
}

}  // namespace
}  // namespace Velmora::Script::Utils
