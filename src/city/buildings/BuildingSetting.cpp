/*
 * Registers the three notes under their names, so that a scene can hold values for them other than
 * the defaults.
 */
#include "city/buildings/BuildingSetting.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(BuildingSetting);

void BuildingSetting::Describe(TypeBuilder<BuildingSetting>& type)
{
    type.Field("IsSingleCanvas", &BuildingSetting::IsSingleCanvas)
        .Field("IsRotate", &BuildingSetting::IsRotate)
        .Field("LockTypeIndex", &BuildingSetting::LockTypeIndex);
}

}  // namespace Velmora
