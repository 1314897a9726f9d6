/*
 * Describes the group's settings for reflection; `Control::AcceptsInput` and the display walk read
 * them and apply their effect.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field("Alpha", &CanvasGroup::_alpha)
        .Field("Interactable", &CanvasGroup::_isInteractable)
        .Field("BlocksTouches", &CanvasGroup::_blocksTouches);
}

}  // namespace Velmora
