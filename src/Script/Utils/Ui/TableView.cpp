/*
 * Maps the scroll offset to a range of rows and keeps cells for that range alone. `ReloadData`
 * turns the data source's counts and heights into one flat list of rows, in which the range is
 * found by binary search. A reload, a refitted screen or enough scrolling leads to
 * `EnsureVisibleCells`, which puts cells outside the range in the recycle bin and then asks the
 * data source for the missing ones.
 */
#include "Script/Utils/Ui/TableView.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "engine/input/Screen.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/ScrollView.h"

namespace Velmora::Marl::UI {

VELMORA_COMPONENT(TableView);
VELMORA_COMPONENT(TableViewCell);

void TableView::Describe(TypeBuilder<TableView>& type)
{
    type.Field("RecyclingThreshold", &TableView::RecyclingThreshold);
}

ScrollView& TableView::GetScrollView() const
{
    return GetNode().Require<ScrollView>();
}

Node& TableView::Content() const
{
    return GetScrollView().Content();
}

void TableView::ReloadData()
{
    _cells.clear();
    _recycleBin.clear();
    ComputeCellPositions();
    EnsureVisibleCells();
}

TableViewCell* TableView::DequeueCell(std::string_view identifier)
{
    // Entries whose cell no longer exists are passed over.
    const auto found = std::ranges::find_if(
        _recycleBin, [identifier](const auto& cell) { return cell && cell->TypeIdentifier == identifier; });
    if (found == _recycleBin.end()) {
        return nullptr;
    }
    TableViewCell* cell = found->Get();
    _recycleBin.erase(found);
    cell->GetNode().SetActive(true);
    return cell;
}

void TableView::OnCreate()
{
    GetScrollView().Scrolled.Connect(this, &TableView::OnScrollPositionChanged);
    Screen::Get().Refitted.Connect(this, &TableView::LayOutAnew);
}

void TableView::LayOutAnew()
{
    // With no rows laid out there is nothing to replace.
    if (_rows.empty()) {
        return;
    }
    for (const Ref<TableViewCell>& cell : _recycleBin) {
        Toolkit::ExtentionHelper::DestroyRelativeGo(cell);
    }
    for (const auto& [index, cell] : _cells) {
        // Hidden first, so that the old row cannot show beside its replacement should it outlast
        // this call.
        Toolkit::ExtentionHelper::TrySetActive(cell, false);
        Toolkit::ExtentionHelper::DestroyRelativeGo(cell);
    }
    ReloadData();
}

void TableView::OnScrollPositionChanged()
{
    // Compared with the offset of the last layout, not of the last event, so slow scrolling adds
    // up. With a threshold of 5 and a layout at 100, 104 changes nothing and 105 does.
    if (std::abs(ScrollOffset() - _laidOutOffset) >= RecyclingThreshold) {
        EnsureVisibleCells();
    }
}

float TableView::ScrollOffset() const
{
    return Content().GetRect().AnchoredPosition().y;
}

void TableView::ComputeCellPositions()
{
    _rows.clear();
    float height = 0;
    const int sectionCount = DataSource ? DataSource->GetNumOfSections(*this) : 0;
    for (int section = 0; section < sectionCount; ++section) {
        const int rowCount = DataSource->GetNumOfCellsInSection(*this, section);
        for (int row = 0; row < rowCount; ++row) {
            // Each row starts where the one before ended, across sections too: heights of 40 and
            // 60 give 0 to 40 and 40 to 100. Both binary searches rely on this order.
            const float top = std::exchange(height, height + DataSource->GetHeightOfCell(*this, section, row));
            _rows.push_back({section, row, top, height});
        }
    }
    if (!_rows.empty()) {
        Content().GetRect().SetSize({GetScrollView().Viewport().GetRect().Size().x, height});
    }
}

/// The last row, when the content has been pulled up past its end.
int TableView::GetFirstVisibleIndex() const
{
    // Finds the first bottom beyond the offset. With bottoms at 50, 100 and 150, an offset of 50
    // gives row 1. The list must not be empty here.
    return static_cast<int>(std::ranges::upper_bound(_rows.begin(), _rows.end() - 1, ScrollOffset(), {}, &Row::Bottom) -
                            _rows.begin());
}

/// The first row, when the content has been pulled down out of view.
int TableView::GetLastVisibleIndex() const
{
    const float viewBottom = ScrollOffset() + GetScrollView().Viewport().GetRect().Size().y;
    // Steps back from the first row that starts at or past the end of the view. With tops at 0, 50
    // and 100, an end of 100 gives row 1. The search skips row 0, so the result is never -1.
    return static_cast<int>(std::ranges::lower_bound(_rows.begin() + 1, _rows.end(), viewBottom, {}, &Row::Top) -
                            _rows.begin()) -
           1;
}

void TableView::EnsureVisibleCells()
{
    if (_rows.empty() || !DataSource) {
        return;
    }
    _laidOutOffset = ScrollOffset();
    const int first = GetFirstVisibleIndex();
    const int last = GetLastVisibleIndex();
    // Walks a copy, because the body erases from `_cells`. This comes before the filling, so that
    // the cells released here can be dequeued in the same pass.
    for (const auto& [index, cell] : std::map(_cells)) {
        if (index < first || index > last) {
            _cells.erase(index);
            _recycleBin.push_back(cell);
            Toolkit::ExtentionHelper::TrySetActive(cell, false);
        }
    }
    for (int index = first; index <= last; ++index) {
        EnsureCellAt(index);
    }
}

void TableView::EnsureCellAt(int index)
{
    if (_cells.contains(index)) {
        return;
    }
    const Row row = _rows[index];
    TableViewCell& cell = DataSource->GetTableViewCell(*this, row.Section, row.IndexInSection);
    cell.GetNode().SetActive(true);

    constexpr Vec2 TopCenter{0.5f, 1};
    RectTransform& rect = cell.GetRect();
    // A used row still has the width it was given here, which is why `LayOutAnew` destroys rows
    // instead of recycling them.
    const float width = rect.SizeDelta().x > 0 ? rect.SizeDelta().x : Content().GetRect().Size().x;
    rect.SetPlacement({TopCenter, TopCenter, TopCenter, {0, -row.Top}, {width, row.Bottom - row.Top}});
    _cells[index] = cell;
}

}  // namespace Velmora::Marl::UI
