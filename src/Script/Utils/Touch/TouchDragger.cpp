/*
 * Turns the movement of the fingers between two frames into an offset in the world, and makes the
 * dragger's own mover the active one. `TouchDampingMove` calls `Drag` in its update, and the
 * confinement takes its shape from here.
 */
#include "Script/Utils/Touch/TouchDragger.h"

#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "Script/Utils/Touch/TouchColliderConstrain.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(TouchDragger);

namespace {

Vec3 OnZeroPlane(const Camera& camera, Vec2 screenPoint)
{
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    // A ray along the plane never meets it, so its origin stands in and nothing is divided by
    // zero. From z = -10 with a direction of z = 0.5, the factor is 20.
    return ray.Direction.z == 0 ? ray.Origin : ray.At(-ray.Origin.z / ray.Direction.z);
}

}  // namespace

void TouchDragger::Describe(TypeBuilder<TouchDragger>& type)
{
    type.Field("Sensitivity", &TouchDragger::Sensitivity)
        .Field("IgnoreZ", &TouchDragger::IgnoreZ)
        .Field("Confiner2D", &TouchDragger::_confiner2D)
        .Field("DampingSetting", &TouchDragger::DampingSetting);
}

void TouchDragger::SetColliderConstrain2D(Ref<Collider> confiner)
{
    _confiner2D = confiner;
    // Only a real shape adds the component; null just clears the shape of one that exists.
    auto* confinement =
        confiner ? &GetNode().GetOrAdd<TouchColliderConstrain>() : GetNode().Get<TouchColliderConstrain>();
    if (confinement) {
        confinement->Mode = ConstrainMode::Mode2D;
        confinement->ConstrainCollider2D = confiner;
    }
}

void TouchDragger::OnCreate()
{
    GetNode().GetOrAdd<TouchDampingMove>();
    DampingSetting.Target = GetNode();
    SetColliderConstrain2D(_confiner2D);
}

void TouchDragger::Drag(TouchDampingMove& damping)
{
    const std::vector<Finger> fingers = Use.UpdateAndGetFingers();
    const Camera* camera = Camera::Main();
    if (fingers.empty() || !camera) {
        return;
    }
    Vec3 delta = OnZeroPlane(*camera, Gestures::Center(fingers)) - OnZeroPlane(*camera, Gestures::LastCenter(fingers));
    delta.z = IgnoreZ ? 0 : delta.z;
    // Resting fingers do not take over, so a glide in progress goes on.
    if (!ExtentionHelper::IsEqualsZero(delta)) {
        DampingSetting.SetWorldDeltaSlide(delta * Sensitivity);
        damping.SetDampingMove(*this, DampingSetting);
    }
}

}  // namespace Velmora::Script::Utils
