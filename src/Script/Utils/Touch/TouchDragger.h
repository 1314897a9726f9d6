// Pans a camera's node against the fingers, so that the plane z = 0 moves with them.
#pragma once

#include "Script/Utils/Touch/TouchDampingMove.h"
#include "engine/physics/Collider.h"

namespace Velmora::Script::Utils {

class TouchDragger final : public Component {
public:
    static void Describe(TypeBuilder<TouchDragger>& type);

    /// Keeps the node within the shape from now on; null sets it free.
    void SetColliderConstrain2D(Ref<Collider> confiner);

    FingerFilter Use;
    float Sensitivity = 1;
    bool IgnoreZ = false;
    DampingMoveCtl DampingSetting;

private:
    friend class TouchDampingMove;

    void OnCreate() override;
    void Drag(TouchDampingMove& damping);

    Ref<Collider> _confiner2D;
};

}  // namespace Velmora::Script::Utils
