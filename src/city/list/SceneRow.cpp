/*
 * Lays out up to three scene cards side by side and gives each the id that its place in the list
 * implies. The cards are made on first use and kept when the row is recycled for another place.
 */
#include "city/list/SceneRow.h"

#include "city/BuildManager.h"
#include "city/list/SceneCell.h"
#include "core/ui/controls/RectTransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Template.h"

namespace Velmora {

VELMORA_COMPONENT(SceneRow);

void SceneRow::Init(const Template& cellTemplate, int row, int gap, const std::function<void(SceneCell&)>& onShown)
{
    CreateCells(cellTemplate, gap);
    // Row 2 starts at id 6. With 7 scenes it shows 6 and 7, the latter being "coming soon", and
    // hides the third card.
    int index = row * COLUMN;
    for (SceneCell* cell : GetNode().GetAllInChildren<SceneCell>()) {
        const bool isShown = index <= BuildManager::GetSceneCount();
        cell->GetNode().SetActive(isShown);
        if (isShown) {
            cell->Init(index);
            onShown(*cell);
        }
        ++index;
    }
}

void SceneRow::CreateCells(const Template& cellTemplate, int gap)
{
    const auto space = static_cast<float>(gap);
    // Counts the children already there, so a recycled row makes none. This relies on the row
    // having no children but cards.
    for (int slot = GetNode().ChildCount(); slot < COLUMN; ++slot) {
        RectTransform& card = cellTemplate.Instantiate(&GetNode()).GetRect();
        // With cards of 280 and a gap of 40, the slots start at 40, 360 and 680.
        RectTransformExtensions::SetAnchoredX(card, (card.Size().x + space) * static_cast<float>(slot) + space);
    }
}

}  // namespace Velmora
