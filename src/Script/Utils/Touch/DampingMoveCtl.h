// An offset that a node has yet to move by, used up frame by frame.
#pragma once

#include "Script/Utils/Touch/FingerFilter.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils {

inline constexpr float Damping_Instant = -1;

/// The share of the remaining way that this frame covers. A damping of 0 never moves.
float DampingFactor(float damping);

class DampingMoveCtl {
public:
    /// Once every axis of the offset is smaller, the rest is applied at once.
    static constexpr float Val_Ignore = 0.08f;

    static void Describe(TypeBuilder<DampingMoveCtl>& type);

    void SetWorldDeltaMove(Vec3 delta);
    void SetWorldDeltaSlide(Vec3 slide) { SetWorldDeltaMove(-slide); }
    void SetWorldTargetPos(Vec3 position) { _remainingDelta = Target->InverseTransformPoint(position); }
    void SetRemainingDeltaMove(Vec3 delta, bool isIncremental)
    {
        _remainingDelta = isIncremental ? _remainingDelta + delta : delta;
    }
    void ClearRemainingDelta() { _remainingDelta = Vec3(0); }

    /// Once a frame.
    void LateUpdateManually();

    Ref<Node> Target;
    float Damping = Damping_Instant;
    /// The share of each step that is given back while no finger is down, from 0 to 1.
    float Inertia = 0;
    FingerFilter Use;

private:
    /// In the target's own axes.
    Vec3 _remainingDelta{0};
};

}  // namespace Velmora::Script::Utils
