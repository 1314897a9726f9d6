/*
 * Registers a component that describes no fields beyond its base, Drawable.
 */
#include "engine/render/SortingGroup.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(SortingGroup);

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type)
{
    type.Base<Drawable>();
}

}  // namespace Velmora
