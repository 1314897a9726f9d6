/*
 * Fills a table with rows of scene cards and closes itself after one is picked. The table asks
 * this panel for the number, height and content of its rows, and the answers come from two
 * templates that must be loaded before the table is connected. Rows are recycled as the list
 * scrolls, and the panel listens once to each card that they hold.
 */
#include "city/list/ScenePanel.h"

#include "city/BuildManager.h"
#include "city/list/SceneCell.h"
#include "city/list/SceneRow.h"
#include "core/assets/AddressableUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"

namespace Velmora {

VELMORA_COMPONENT(ScenePanel);

void ScenePanel::OnCreate()
{
    _tableView = Part<TableView>("SafeArea/SceneCanvas/TableView");
    OnClick("SafeArea/BackBtn", &ScenePanel::OnCloseClicked);
}

Routine ScenePanel::InitRows()
{
    // Both loads are started before either is awaited, so they run side by side.
    const AssetHandle<Template> row = AddressableUtils::AsyncLoadAs<Template>(GetNode(), SceneRow::PATH);
    const AssetHandle<Template> cell = AddressableUtils::AsyncLoadAs<Template>(GetNode(), SceneCell::PATH);
    co_await row;
    co_await cell;
    _cacheSceneRow = row.Result();
    _cacheSceneCell = cell.Result();
    // Set only now, because the table's questions dereference the two templates.
    _tableView->DataSource = this;
    _tableView->ReloadData();
}

int ScenePanel::GetNumOfCellsInSection(TableView&, int)
{
    const int cards = BuildManager::GetSceneCount() + 1;  // The last says "coming soon".
    // Rounds up: 7 scenes make 8 cards, and (8 + 2) / 3 gives 3 rows.
    return (cards + SceneRow::COLUMN - 1) / SceneRow::COLUMN;
}

float ScenePanel::GetHeightOfCell(TableView&, int, int)
{
    return _cacheSceneRow->Root().GetRect().SizeDelta().y;
}

// Three cards leave four gaps. A width of 1000 with cards of 280 gives (1000 - 840) / 4 = 40, and
// fractions are dropped.
int ScenePanel::CalculatePading() const
{
    const float cardsWidth = _cacheSceneCell->Root().GetRect().SizeDelta().x * SceneRow::COLUMN;
    return static_cast<int>((_tableView->Content().GetRect().Size().x - cardsWidth) / (SceneRow::COLUMN + 1));
}

Marl::UI::TableViewCell& ScenePanel::GetTableViewCell(TableView& table, int, int row)
{
    Marl::UI::TableViewCell* used = table.DequeueCell(SceneRow::ID);
    auto& cards = (used ? used->GetNode() : _cacheSceneRow->Instantiate(&table.Content())).Require<SceneRow>();
    // Must be the name that DequeueCell is asked for, or the row would not be found for reuse.
    cards.TypeIdentifier = SceneRow::ID;
    cards.Init(*_cacheSceneCell, row, CalculatePading(), [this](SceneCell& cell) { Watch(cell); });
    return cards;
}

void ScenePanel::Watch(SceneCell& cell)
{
    // A recycled row reports the same cards again. Connecting one twice would start the closing
    // routine twice for a single tap.
    if (std::ranges::find(_sceneCells, Ref(cell)) == _sceneCells.end()) {
        _sceneCells.emplace_back(cell);
        cell.OnSceneChanged.Connect(this, &ScenePanel::NoticySceneCellClicked);
    }
}

Routine ScenePanel::IENoticySceneCellClicked()
{
    for (const Ref<SceneCell>& cell : _sceneCells) {
        cell->RefreshDisplay();
    }
    co_await Seconds(0.1f);  // Long enough to see the highlight move.
    Close();
}

}  // namespace Velmora
