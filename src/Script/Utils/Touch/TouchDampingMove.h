// Moves its node by one damped mover at a time, so a drag interrupts a glide back and the reverse.
#pragma once

#include "Script/Utils/Touch/DampingMoveCtl.h"

namespace Velmora::Script::Utils {

/// It also runs the node's dragger before the move and its confinement after, whatever order they were added in. All of
/// that happens before the late hooks, in which the camera follows.
class TouchDampingMove final : public Component {
public:
    static void Describe(TypeBuilder<TouchDampingMove>& type);

    /// The active one.
    DampingMoveCtl& DampingMove() { return _lender ? *_lent : _own; }
    /// `mover` is a member of `owner`. The mover that was active drops its offset.
    void SetDampingMove(Component& owner, DampingMoveCtl& mover);

private:
    void OnCreate() override { _own.Target = GetNode(); }
    void OnUpdate() override;

    DampingMoveCtl _own;
    Ref<Component> _lender;
    DampingMoveCtl* _lent = nullptr;
};

}  // namespace Velmora::Script::Utils
