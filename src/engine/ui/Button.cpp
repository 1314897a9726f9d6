/*
 * Turns a pointer click into `Clicked`, provided that `AcceptsInput` holds at that moment, and
 * describes the type with `Control` as its base.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(Button);

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Control>();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (AcceptsInput()) {
        Clicked.Emit();
    }
}

}  // namespace Velmora
