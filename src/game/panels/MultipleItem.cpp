/*
 * Enlarges the label and hides the grey cover of a lit cell, and tests whether a position lies
 * within the cell.
 */
#include "game/panels/MultipleItem.h"

#include "core/scenes/Utils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace Velmora {

VELMORA_COMPONENT(MultipleItem);

void MultipleItem::Describe(TypeBuilder<MultipleItem>& type)
{
    type.Field("MultipleCount", &MultipleItem::MultipleCount);
}

void MultipleItem::LightUp()
{
    SetLit(true);
}

void MultipleItem::LightDown()
{
    SetLit(false);
}

void MultipleItem::SetLit(bool isLit)
{
    GetNode().Require<Label>("Text").SetFontSize(isLit ? LitTextSize : DimTextSize);
    GetNode().Require("Grey").SetActive(!isLit);
}

bool MultipleItem::IsContainOnHorizontal(float x) const
{
    // Both bounds are strict: with corners at x 100 and 200, only positions between 110 and 190
    // count.
    const auto corners = Utils::GetUiCornersPosition(GetRect());
    return corners.front().x + Margin < x && x < corners.back().x - Margin;
}

}  // namespace Velmora
