/*
 * Describes the colour and sprite lists for reflection. Both chain through BaseList_SO to Base_SO,
 * so IsDebugging is described once and reaches both; the turn index and DebugInfo are left out of
 * the descriptions.
 */
#include "Script/Utils/Config/BaseList_SO.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Velmora::Script::Utils {

VELMORA_DATA_ASSET(ColorList_SO);
VELMORA_DATA_ASSET(SpriteList_SO);

void Base_SO::Describe(TypeBuilder<Base_SO>& type)
{
    type.Field("IsDebugging", &Base_SO::IsDebugging);
}

void BaseList_SO::Describe(TypeBuilder<BaseList_SO>& type)
{
    type.Base<Base_SO>();
}

void ColorList_SO::Describe(TypeBuilder<ColorList_SO>& type)
{
    type.Base<BaseList_SO>().Field("Items", &ColorList_SO::Items);
}

void SpriteList_SO::Describe(TypeBuilder<SpriteList_SO>& type)
{
    type.Base<BaseList_SO>().Field("Items", &SpriteList_SO::Items);
}

}  // namespace Velmora::Script::Utils
