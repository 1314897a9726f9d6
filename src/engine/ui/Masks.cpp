/*
 * Describes `HoleMask`'s one field for reflection; `RectMask` has none to describe.
 */
#include "engine/ui/Masks.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(RectMask);
VELMORA_COMPONENT(HoleMask);

void HoleMask::Describe(TypeBuilder<HoleMask>& type)
{
    type.Field("Hole", &HoleMask::_hole);
}

}  // namespace Velmora
