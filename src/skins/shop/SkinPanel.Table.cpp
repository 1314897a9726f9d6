// The sections and rows of the shop's tables.
#include "skins/shop/SkinPanel.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "skins/shop/RowCell.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora {

namespace {

using Marl::UI::TableView;
using Marl::UI::TableViewCell;

// Card rows therefore count from 1, which RowCell::Init relies on when it works out its first
// record.
constexpr int TitleRow = 0;

// Holiday looks at the kind and the others at the way to unlock, so a Special skin sold for coins
// is listed under both Holiday and Coin.
bool IsInSection(const SkinInfo& record, SkinSection section)
{
    switch (section) {
    case SkinSection::Holiday:
        return record.SkinKinds == SkinKinds::Special;
    case SkinSection::Level:
        return record.UnlockWay == UnlockSkinWay::Level;
    case SkinSection::Coin:
        return record.UnlockWay == UnlockSkinWay::Coin;
    case SkinSection::Gem:
        return record.UnlockWay == UnlockSkinWay::Gem;
    }
    return false;
}

// The template must have loaded. FillOpenTable sees to that by waiting before it gives a table its
// data source.
Vec2 SizeOf(const AssetHandle<Template>& loaded)
{
    return loaded.Result()->Root().GetRect().SizeDelta();
}

TableViewCell& TakeRow(TableView& table, std::string_view identifier, const Template& source)
{
    if (TableViewCell* recycled = table.DequeueCell(identifier)) {
        return *recycled;
    }
    auto& row = source.Instantiate(&table.Content()).Require<TableViewCell>();
    // DequeueCell looks rows up by this identifier, so a new row has to carry it to be reused for
    // the same purpose.
    row.TypeIdentifier = identifier;
    return row;
}

}  // namespace

int SkinPanel::GetNumOfSections(TableView&)
{
    return static_cast<int>(EnumEntries<SkinSection>.size());
}

int SkinPanel::GetNumOfCellsInSection(TableView& table, int section)
{
    const int count = static_cast<int>(GetSectionDatas(TypeOf(table), section).size());
    // An empty section has no rows, so its title is left out too. Otherwise there is one title and
    // the records divided by three, rounded up: 7 records give 1 + 9 / 3 = 4 rows.
    return count == 0 ? 0 : 1 + (count + RowCell::COLUMN - 1) / RowCell::COLUMN;
}

float SkinPanel::GetHeightOfCell(TableView& table, int, int row)
{
    return row == TitleRow ? SizeOf(_cacheSkinTitleRow).y : RowCell::ROW_HEIGHT[TypeOf(table)];
}

TableViewCell& SkinPanel::GetTableViewCell(TableView& table, int section, int row)
{
    return row == TitleRow ? GetTitleRow(table, section) : GetCardRow(table, section, row);
}

SkinType SkinPanel::TypeOf(const TableView& table) const
{
    // The table must belong to one of the tabs, as the search result is dereferenced directly.
    return *std::ranges::find_if(AllSkinTypes, [&](SkinType type) { return _tabs[type].Table == &table; });
}

// The list is built anew on each call. Its pointers do not own the records, which stay with the
// tab's ShownDatas.
std::vector<const SkinInfo*> SkinPanel::GetSectionDatas(SkinType type, int section) const
{
    std::vector<const SkinInfo*> records;
    for (const auto& [id, record] : _tabs[type].ShownDatas.ODic()) {
        if (IsInSection(*record, static_cast<SkinSection>(section))) {
            records.push_back(record.get());
        }
    }
    return records;
}

int SkinPanel::CalculatePading(SkinType type) const
{
    const float width = GetTableView(type).Content().GetRect().Size().x;
    // The width that three cards leave is split into four gaps, one before each card and one after
    // the last. A table 720 wide with cards of 220 has 60 left, so the gap is 15; a fraction is
    // cut off.
    return static_cast<int>((width - RowCell::COLUMN * SizeOf(_tabs[type].CardTemplate).x) / (RowCell::COLUMN + 1));
}

TableViewCell& SkinPanel::GetTitleRow(TableView& table, int section)
{
    TableViewCell& title = TakeRow(table, SkinRowIdentifier::TitleId, *_cacheSkinTitleRow.Result());
    // One gap is taken off at each side, so the title is as wide as the cards below it.
    const float width = table.Content().GetRect().Size().x - 2 * CalculatePading(TypeOf(table));
    title.GetRect().SetSizeDelta({width, title.GetRect().SizeDelta().y});
    // For the first section the key is "Skin-Section-HolidayTitle", so renaming a SkinSection
    // entry changes the key as well.
    title.GetNode().Require<Label>("Text").SetKey(
        fmt::format("Skin-Section-{}Title", NameOf(static_cast<SkinSection>(section))));
    return title;
}

TableViewCell& SkinPanel::GetCardRow(TableView& table, int section, int row)
{
    const SkinType type = TypeOf(table);
    // The identifier differs by type, so a recycled row already holds the right kind of card. The
    // cast throws if the row prefab carries another kind of cell.
    auto& cards = dynamic_cast<RowCell&>(TakeRow(table, SkinRowIdentifier::CellRowId[type], *_cachSkinRow.Result()));
    cards.Init(*_tabs[type].CardTemplate.Result(), GetSectionDatas(type, section), row, CalculatePading(type),
               [this](Script::Skin::SkinCell& card, const SkinInfo& record) {
                   card.SetContainer(*this);
                   // Not forced, so a card that gets the same record back while scrolling is not
                   // redrawn. Changes in what is owned or worn are drawn by NotifyCellClicked
                   // instead.
                   card.SetData(record, false);
               });
    return cards;
}

void SkinPanel::NotifyCellClicked()
{
    for (auto* card : GetTableView(_skinType).Content().GetAllInChildren<Script::Skin::SkinCell>()) {
        // A card hidden since its row was made has never had a record, and refreshing it would
        // dereference null.
        if (card->CellData()) {
            card->RefreshCellView();
        }
    }
}

}  // namespace Velmora
