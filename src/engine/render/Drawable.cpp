/*
 * Names the two sorting fields of a drawable, so that authored content can set them.
 */
#include "engine/render/Drawable.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

void Drawable::Describe(TypeBuilder<Drawable>& type)
{
    type.Field("SortingLayer", &Drawable::_sortingLayer).Field("SortingOrder", &Drawable::_sortingOrder);
}

}  // namespace Velmora
