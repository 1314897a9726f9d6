// The list of city scenes, from which the player picks one to look at.
#pragma once

#include "Script/Utils/Ui/TableView.h"
#include "core/ui/panels/Dialog.h"

namespace Velmora {

class SceneCell;
class Template;

class ScenePanel final : public Dialog, public Marl::UI::ITableViewDataSource {
public:
    using TableView = Marl::UI::TableView;

    static constexpr std::string_view PATH = "ScenePanel/Prefab/ScenePanel.prefab";

    int GetNumOfSections(TableView&) override { return 1; }
    int GetNumOfCellsInSection(TableView& table, int section) override;
    float GetHeightOfCell(TableView& table, int section, int row) override;
    Marl::UI::TableViewCell& GetTableViewCell(TableView& table, int section, int row) override;

    /// The gap between cards, and at either end of a row.
    int CalculatePading() const;
    void OnCloseClicked() { Close(); }
    void NoticySceneCellClicked() { StartRoutine(IENoticySceneCellClicked()); }

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(InitRows()); }
    Routine InitRows();
    void Watch(SceneCell& cell);
    Routine IENoticySceneCellClicked();

    Ref<TableView> _tableView;
    std::shared_ptr<Template> _cacheSceneRow;
    std::shared_ptr<Template> _cacheSceneCell;
    std::vector<Ref<SceneCell>> _sceneCells;
};

}  // namespace Velmora
