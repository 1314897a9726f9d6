/*
 * Collects a pending offset and, on each LateUpdateManually call, moves the target by a share of
 * it and takes off what was used. The share is exponential in the frame time, so the pace hardly
 * depends on the frame rate.
 */
#include "Script/Utils/Touch/DampingMoveCtl.h"

#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

float DampingFactor(float damping)
{
    // A damping of 5 over 0.1 seconds gives 1 - e^-0.5, about 0.39; a negative damping covers the
    // whole way.
    return damping < 0 ? 1 : 1 - std::exp(-damping * Time::Delta());
}

void DampingMoveCtl::Describe(TypeBuilder<DampingMoveCtl>& type)
{
    type.Field("Damping", &DampingMoveCtl::Damping).Field("Inertia", &DampingMoveCtl::Inertia);
}

void DampingMoveCtl::SetWorldDeltaMove(Vec3 delta)
{
    if (!ExtentionHelper::IsEqualsZero(delta)) {
        _remainingDelta += Target->InverseTransformPoint(Target->Position() + delta);
    }
}

void DampingMoveCtl::LateUpdateManually()
{
    if (!Target || ExtentionHelper::IsEqualsZero(_remainingDelta)) {
        return;
    }
    const float factor = ExtentionHelper::IsAllAbsAxisSmaller(_remainingDelta, Val_Ignore) ? 1 : DampingFactor(Damping);
    const Vec3 step = _remainingDelta * factor;
    Target->SetLocalPosition(Target->LocalPosition() + step);

    const bool coasts = Inertia > 0 && Damping > 0 && Use.UpdateAndGetFingers().empty();
    // When coasting with an Inertia of 0.25, only 0.75 of the step is taken off, so the node
    // travels beyond the offset first asked for.
    _remainingDelta -= coasts ? step * (1 - Clamp01(Inertia)) : step;
}

}  // namespace Velmora::Script::Utils
