/*
 * Registers the two fields that graphics share for reflection, under fixed names.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("Color", &Graphic::_color).Field("HitTarget", &Graphic::_isHitTarget);
}

}  // namespace Velmora
