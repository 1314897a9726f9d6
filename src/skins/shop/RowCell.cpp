/*
 * Fills one row of cards: the cards are made on the first fill and kept, and later fills only hand
 * them other records through the callback.
 */
#include "skins/shop/RowCell.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

namespace Velmora {

VELMORA_COMPONENT(RowCell);

void RowCell::Init(const Template& card, std::span<const SkinInfo* const> records, int row, int gap, const Fill& fill)
{
    CreatCells(card, gap);
    for (int slot = 0; slot < COLUMN; ++slot) {
        Node& cell = GetNode().Child(slot);
        // Row 1 takes records 0 to 2 and row 2 takes 3 to 5. With four records, row 2 shows slot 0
        // and hides the other two.
        const int index = (row - 1) * COLUMN + slot;
        cell.SetActive(index < std::ssize(records));
        if (cell.IsActive()) {
            fill(cell.Require<Script::Skin::SkinCell>(), *records[index]);
        }
    }
}

void RowCell::CreatCells(const Template& card, int gap)
{
    // Counting from the children already there means that a recycled row makes no new cards.
    for (int slot = GetNode().ChildCount(); slot < COLUMN; ++slot) {
        RectTransform& rect = card.Instantiate(&GetNode()).GetRect();
        // Cards 200 wide with a gap of 15 start at 15, 230 and 445.
        rect.SetAnchoredPosition({(rect.Size().x + gap) * slot + gap, rect.AnchoredPosition().y});
    }
}

}  // namespace Velmora
