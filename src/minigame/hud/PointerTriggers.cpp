/*
 * Links a node's press and release to events described in data: the pointer handlers emit two
 * private signals, to which creation binds those events.
 */
#include "minigame/hud/PointerTriggers.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_COMPONENT(PointerTriggers);

void PointerTriggers::Describe(TypeBuilder<PointerTriggers>& type)
{
    type.Field("OnDown", &PointerTriggers::_onDown).Field("OnUp", &PointerTriggers::_onUp);
}

void PointerTriggers::OnCreate()
{
    Toolkit::Bind(_pressed, _onDown, *this);
    Toolkit::Bind(_released, _onUp, *this);
}

void PointerTriggers::Clear()
{
    _pressed.Clear();
    _released.Clear();
}

}  // namespace Velmora
