/*
 * Brings a node that has left its collider back to the closest point. In 3D mode the node is
 * placed there at once and its pending movement is dropped; otherwise the point becomes the goal
 * of a damped move, handed to TouchDampingMove with the pace of DampingSetting.
 */
#include "Script/Utils/Touch/TouchColliderConstrain.h"

#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(TouchColliderConstrain);

void TouchColliderConstrain::Describe(TypeBuilder<TouchColliderConstrain>& type)
{
    type.Field("Mode", &TouchColliderConstrain::Mode)
        .Field("ConstrainCollider2D", &TouchColliderConstrain::ConstrainCollider2D)
        .Field("ConstrainDistance", &TouchColliderConstrain::ConstrainDistance)
        .Field("ConstrainCollider", &TouchColliderConstrain::ConstrainCollider)
        .Field("IsIgnoreZ", &TouchColliderConstrain::IsIgnoreZ)
        .Field("DampingSetting", &TouchColliderConstrain::DampingSetting);
}

std::optional<Vec3> TouchColliderConstrain::ConstrainPosByCollider2D(const Node& node, Ref<Collider> collider,
                                                                     float constrainDistance)
{
    const Vec2 place = node.Position();
    // Without a collider the node's own place counts as the closest point, so it is never out.
    const Vec2 closest = collider ? collider->ClosestFlatPoint(place) : place;
    // The distance is slack: with 0.5, a node 0.4 away is left alone, while one 0.6 away is sent
    // to the closest point itself, not to the edge of the slack.
    const bool isOut = !ExtentionHelper::IsApproximatelyEqual(place, closest) &&
                       glm::distance(place, closest) > std::abs(constrainDistance);
    // The flat query knows no depth, so the node's own z is put back.
    return isOut ? std::optional(Vec3(closest, node.Position().z)) : std::nullopt;
}

bool TouchColliderConstrain::ConstrainPosByCollider(Node& node, Ref<BoxCollider> collider, bool isIgnoreZ)
{
    const Vec3 closest = collider ? collider->ClosestPoint(node.Position()) : node.Position();
    const bool isOut = !ExtentionHelper::IsApproximatelyEqual(node.Position(), closest, isIgnoreZ);
    if (isOut) {
        node.SetPosition(closest);
    }
    return isOut;
}

void TouchColliderConstrain::OnCreate()
{
    GetNode().GetOrAdd<TouchDampingMove>();
    // SetWorldTargetPos converts through Target, so this has to be set before Confine runs.
    DampingSetting.Target = GetNode();
}

void TouchColliderConstrain::Confine(TouchDampingMove& damping)
{
    if (!ConstrainCollider2D) {
        return;
    }
    if (Mode == ConstrainMode::Mode3D) {
        if (ConstrainPosByCollider(GetNode(), ConstrainCollider, IsIgnoreZ)) {
            // The rest of the offset could otherwise carry the node out again on the following
            // frames.
            damping.DampingMove().ClearRemainingDelta();
        }
    } else if (const auto inside = ConstrainPosByCollider2D(GetNode(), ConstrainCollider2D, ConstrainDistance)) {
        // Replaces the pending offset instead of adding to it, so repeated calls while outside do
        // not pile up.
        DampingSetting.SetWorldTargetPos(*inside);
        damping.SetDampingMove(*this, DampingSetting);
    }
}

}  // namespace Velmora::Script::Utils
