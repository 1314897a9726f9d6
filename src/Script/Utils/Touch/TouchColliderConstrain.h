// Keeps its node inside a flat shape, to which it glides back, or inside a box, to which it snaps.
#pragma once

#include "Script/Utils/Touch/TouchDampingMove.h"
#include "engine/physics/BoxCollider.h"
#include "platform/base/EnumNames.h"

namespace Velmora::Script::Utils {

enum class ConstrainMode { Mode2D, Mode3D };
VELMORA_ENUM(ConstrainMode, Mode2D, Mode3D);

class TouchColliderConstrain final : public Component {
public:
    static void Describe(TypeBuilder<TouchColliderConstrain>& type);

    /// Where the node should go, when it is further than `constrainDistance` outside the shape.
    static std::optional<Vec3> ConstrainPosByCollider2D(const Node& node, Ref<Collider> collider,
                                                        float constrainDistance);
    /// Puts the node inside the box. True when that moved it.
    static bool ConstrainPosByCollider(Node& node, Ref<BoxCollider> collider, bool isIgnoreZ);

    ConstrainMode Mode = ConstrainMode::Mode2D;
    /// Without it there is no confinement, in either mode.
    Ref<Collider> ConstrainCollider2D;
    float ConstrainDistance = 0;
    Ref<BoxCollider> ConstrainCollider;
    bool IsIgnoreZ = false;
    DampingMoveCtl DampingSetting;

private:
    friend class TouchDampingMove;

    void OnCreate() override;
    void Confine(TouchDampingMove& damping);
};

}  // namespace Velmora::Script::Utils
