/*
 * Switches between the scene's virtual cameras by keeping one camera node active and handing the
 * blender a style and time for the change. The three public shot methods all go through
 * BlendToShot, while the zoom pulse and the dolly run work on a camera's own lens or path.
 */
#include "minigame/fight/STC_CameraController.h"

#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"

namespace Velmora::STC {

VELMORA_COMPONENT(STC_CameraController);

void STC_CameraController::Describe(TypeBuilder<STC_CameraController>& type)
{
    type.Field("CMBrain", &STC_CameraController::CMBrain).Field("CMVcams", &STC_CameraController::CMVcams);
}

void STC_CameraController::OnStart()
{
    CMBrain->SetDefaultBlend(_blendDef);
}

void STC_CameraController::CutToShot(int index)
{
    // A cut keeps the time of the last blend in the definition, so only the style changes.
    BlendToShot(index, {BlendStyle::Cut, _blendDef.Time});
}

void STC_CameraController::LinearToShot(int index, float duration)
{
    BlendToShot(index, {BlendStyle::Linear, duration});
}

void STC_CameraController::EaseInOutToShot(int index, float duration)
{
    BlendToShot(index, {BlendStyle::EaseInOut, duration});
}

void STC_CameraController::BlendToShot(int index, BlendDefinition blend)
{
    _blendDef = blend;
    // The blend is set before the switch, so that it is already in force when the active camera
    // changes.
    CMBrain->SetDefaultBlend(blend);
    // With seven cameras, index 7 gives 0 and 8 gives 1.
    _cameraIndex = index % static_cast<int>(CMVcams.size());
    SwitchCamera();
}

void STC_CameraController::SwitchCamera()
{
    for (int index = 0; index < std::ssize(CMVcams); ++index) {
        CMVcams[index]->GetNode().SetActive(index == _cameraIndex);
    }
}

void STC_CameraController::Blurred()
{
    constexpr float PulseDegrees = 1;
    constexpr float HalfPulseTime = 0.06f;

    const auto get = [this] { return CMVcams[_cameraIndex]->GetLens().FieldOfView; };
    const auto set = [this](float degrees) { CMVcams[_cameraIndex]->GetLens().FieldOfView = degrees; };
    // The angle is read before the pulse starts, as the value to come back to: 40 degrees goes to
    // 39 and back within 0.12 seconds.
    const float rest = get();
    Sequence(this)
        .Append(Tweens::Value(*this, get, set, rest - PulseDegrees, HalfPulseTime))
        .Append(Tweens::Value(*this, get, set, rest, HalfPulseTime))
        .Play();
}

void STC_CameraController::MoveCameraWithPath(int index, float duration)
{
    // The index does not wrap here: `at` throws when it is past the end.
    VirtualCamera& camera = *CMVcams.at(index);
    TrackedDolly* dolly = camera.Dolly();
    if (!dolly) {
        return;
    }
    // Normalized units make 0 to 1 the whole path, whatever its length, and the fixed start of 0
    // runs it from the beginning each time.
    dolly->Units = PositionUnits::Normalized;
    const auto set = [dolly](float position) { dolly->Position = position; };
    Tweens::Value(
        camera, [] { return 0.0f; }, set, 1.0f, duration)
        .Play();
}

}  // namespace Velmora::STC
