// One row of the list of city scenes.
#pragma once

#include "Script/Utils/Ui/TableView.h"

#include <functional>

namespace Velmora {

class SceneCell;
class Template;

class SceneRow final : public Marl::UI::TableViewCell {
public:
    static constexpr std::string_view PATH = "ScenePanel/Prefab/SceneRow.prefab";
    static constexpr std::string_view ID = "scene";
    static constexpr int COLUMN = 3;

    /// Hands each card that it shows to `onShown`.
    void Init(const Template& cellTemplate, int row, int gap, const std::function<void(SceneCell&)>& onShown);
    /// Those that it lacks.
    void CreateCells(const Template& cellTemplate, int gap);
};

}  // namespace Velmora
