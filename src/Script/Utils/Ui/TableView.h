// A long vertical list on a scroll view. Only the rows in view exist, and those that leave it are used again.
#pragma once

#include "engine/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace Velmora {
class ScrollView;
}

namespace Velmora::Marl::UI {

class TableView;

/// The base of a row.
class TableViewCell : public Component {
public:
    /// The kind of row, by which it is used again.
    std::string TypeIdentifier;
};

class ITableViewDataSource {
public:
    virtual int GetNumOfSections(TableView& table) = 0;
    virtual int GetNumOfCellsInSection(TableView& table, int section) = 0;
    virtual float GetHeightOfCell(TableView& table, int section, int row) = 0;
    /// One from `DequeueCell`, or else a new one under the table's content, filled for this row.
    virtual TableViewCell& GetTableViewCell(TableView& table, int section, int row) = 0;

protected:
    ~ITableViewDataSource() = default;
};

/// The content has its pivot on its top edge, which it shares with the viewport when scrolled to the top. When the
/// screen changes, the rows are made anew for the new width, where the content has been scrolled to.
class TableView final : public Component {
public:
    static void Describe(TypeBuilder<TableView>& type);

    ScrollView& GetScrollView() const;
    Node& Content() const;

    /// Lays the table out anew. Rows made before are forgotten, not destroyed.
    void ReloadData();
    /// The row of that kind that left the view first, active again; null when there is none.
    TableViewCell* DequeueCell(std::string_view identifier);

    /// It must live as long as the table does.
    ITableViewDataSource* DataSource = nullptr;
    /// How far the content moves before the rows are looked over again.
    float RecyclingThreshold = 5;

private:
    struct Row {
        int Section;
        int IndexInSection;
        /// Measured down from the top of the content.
        float Top;
        float Bottom;
    };

    void OnCreate() override;
    void OnScrollPositionChanged();
    /// In place of the rows made so far, which go.
    void LayOutAnew();

    float ScrollOffset() const;
    void ComputeCellPositions();
    int GetFirstVisibleIndex() const;
    int GetLastVisibleIndex() const;
    void EnsureVisibleCells();
    void EnsureCellAt(int index);

    /// Those of all sections, in order.
    std::vector<Row> _rows;
    std::map<int, Ref<TableViewCell>> _cells;
    std::vector<Ref<TableViewCell>> _recycleBin;
    float _laidOutOffset = 0;
};

}  // namespace Velmora::Marl::UI
