/*
 * Runs one frame of touch movement on a node. An enabled dragger may first hand over its own
 * mover, the active mover then advances, and an enabled confinement acts last, on the position
 * that this produced.
 */
#include "Script/Utils/Touch/TouchDampingMove.h"

#include "Script/Utils/Touch/TouchColliderConstrain.h"
#include "Script/Utils/Touch/TouchDragger.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(TouchDampingMove);

void TouchDampingMove::Describe(TypeBuilder<TouchDampingMove>& type)
{
    type.Field("DampingMove", &TouchDampingMove::_own);
}

void TouchDampingMove::SetDampingMove(Component& owner, DampingMoveCtl& mover)
{
    // Setting the active mover again changes nothing, so its remaining offset survives from frame
    // to frame.
    if (&DampingMove() != &mover) {
        DampingMove().ClearRemainingDelta();
        _lender = owner;
        _lent = &mover;
    }
}

void TouchDampingMove::OnUpdate()
{
    if (auto* dragger = GetNode().Get<TouchDragger>(); dragger && dragger->IsEnabled()) {
        dragger->Drag(*this);
    }
    DampingMove().LateUpdateManually();
    if (auto* confinement = GetNode().Get<TouchColliderConstrain>(); confinement && confinement->IsEnabled()) {
        confinement->Confine(*this);
    }
}

}  // namespace Velmora::Script::Utils
