/*
 * Lets a node replace, axis by axis, the room that its components ask for, using whichever of its
 * optional fields are set.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(LayoutElement);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Field("Ignore", &LayoutElement::Ignore)
        .Field("MinWidth", &LayoutElement::MinWidth)
        .Field("MinHeight", &LayoutElement::MinHeight)
        .Field("PreferredWidth", &LayoutElement::PreferredWidth)
        .Field("PreferredHeight", &LayoutElement::PreferredHeight)
        .Field("FlexibleWidth", &LayoutElement::FlexibleWidth)
        .Field("FlexibleHeight", &LayoutElement::FlexibleHeight);
}

LayoutSize LayoutElement::Override(LayoutSize size, LayoutAxis axis) const
{
    const bool isWidth = axis == LayoutAxis::Horizontal;
    // A set field wins even when it is smaller, and an unset one lets the measured value through:
    // with only MinWidth set to 40, a width of {10, 80, 0} becomes {40, 80, 0}.
    return {(isWidth ? MinWidth : MinHeight).value_or(size.Min),
            (isWidth ? PreferredWidth : PreferredHeight).value_or(size.Preferred),
            (isWidth ? FlexibleWidth : FlexibleHeight).value_or(size.Flexible)};
}

}  // namespace Velmora
