// An arm or a leg that joins two nodes wherever a clip puts them: it bends when they are near, and stretches when far.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::STC {

/// Its children "Upper" and "Lower" are the bones, each modelled one unit long along +z.
class Limb final : public Component {
public:
    static void Describe(TypeBuilder<Limb>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Node> _from;
    Ref<Node> _to;
    float _boneLength = 1;
    /// Where the elbow or the knee points, in the limb's own space.
    Vec3 _bend{0, 0, 1};
    /// Whether the end points the way of the lower bone, as a fist does and a foot does not.
    bool _turnsEnd = false;

    Ref<Node> _upper;
    Ref<Node> _lower;
};

}  // namespace Velmora::STC
