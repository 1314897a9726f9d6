/*
 * Turns taps into punches, and the events of the punch's clip into damage, sound, vibration and
 * camera work. Attack only picks an action and starts the clip of the same name; the bridge then
 * reports the start, the hit, the finish and the end of that clip, and the handlers act on them.
 * The current action is the gate: taps are ignored until a finish event, or Restore, makes her
 * idle again.
 */
#include "minigame/fight/STC_PlayerController.h"

#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/startup/Managers.h"
#include "core/ui/AnimationEventBridge.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "minigame/STCAudioEffects.h"
#include "minigame/STC_GameController.h"
#include "minigame/fight/STC_CameraController.h"
#include "minigame/fight/STC_CarController.h"
#include "minigame/fight/SlowMotion.h"
#include "minigame/hud/HealthBar.h"

namespace Velmora::STC {
namespace {

using Action = STC_PlayerController::Action;
using enum Action;

/// Seconds from one punch to the next, within which a combo goes on.
constexpr float ComboWindow = 1;

constexpr std::array PunchEffects{STCAudioEffects::Punch1, STCAudioEffects::Punch2, STCAudioEffects::Punch3,
                                  STCAudioEffects::Punch4, STCAudioEffects::Punch5, STCAudioEffects::Punch6};

// The reverse of the NameOf in Begin, so clip names and enumerators must match. A clip with any
// other name counts as Idle, which also opens the way for the next tap.
Action ActionOf(std::string_view clipName)
{
    return ParseEnum<Action>(clipName).value_or(Idle);
}

Action EitherHand(Action left, Action right)
{
    return Random::Value() < 0.5f ? left : right;
}

void Vibrate(int milliseconds)
{
    constexpr int Amplitude = 250;
    Managers::Vibration().Vibrate(milliseconds, Amplitude);
}

}  // namespace

VELMORA_COMPONENT(STC_PlayerController);

void STC_PlayerController::OnCreate()
{
    _animator = GetNode().GetInChildren<ClipPlayer>();
    _leftGlove = GetNode().Require("Grandma_inner/boxing_grandma_gloves");
    _rightGlove = GetNode().Require("Grandma_inner/boxing_grandma_gloves (1)");
    // The bridge is the only source of clip events here. Without it, a punch would start but
    // neither land nor give her back to Idle.
    if (AnimationEventBridge* bridge = GetNode().GetInChildren<AnimationEventBridge>()) {
        bridge->OnAnimationStart.Connect(this, &STC_PlayerController::OnAnimationStart);
        bridge->OnAnimationEvent.Connect(this, &STC_PlayerController::OnAnimationEvent);
        bridge->OnAnimationEnded.Connect(this, &STC_PlayerController::OnAnimationEnded);
    }
}

void STC_PlayerController::OnStart()
{
    PreloadEffects();
}

bool STC_PlayerController::ComboTimeOut() const
{
    // Exactly one second still continues the combo. The starting value lies so far back that the
    // first punch always counts as timed out.
    return Time::RealTime() - _lastAttackTime > ComboWindow;
}

// The combo runs through 0, 1 and 2 with light punches and 3 with a heavy one, then wraps to 0: 1
// + 1 + 1 + 4 = 7 damage in a full round.
void STC_PlayerController::Attack()
{
    if (_action != Idle) {
        return;
    }
    if (ComboTimeOut()) {
        _combo = 0;
    }
    const int damage = IsHeavyPunch() ? PUNCH_HEAVY_DAMAGE : PUNCH_LIGHT_DAMAGE;
    // If the ordinary punch would take the car over a boundary, a finisher replaces it. With a
    // boundary of 60 and a health of 62, a light punch leaves 61 and goes ahead, but a heavy one
    // would leave 58, so the uppercut is thrown and takes 20 instead. Both finishers return early
    // and leave the combo count as it was.
    if (TargetCar->IsCrossStage(0, damage)) {
        Begin(LU, HitType::Explosion);
        return;
    }
    if (TargetCar->IsCrossStage(1, damage)) {
        Begin(H, HitType::Explosion);
        return;
    }
    if (IsHeavyPunch()) {
        Begin(EitherHand(L2, R2), HitType::Explosion);
    } else {
        Begin(EitherHand(L1, R1), HitType::Light);
    }
    _combo = (_combo + 1) % ComboLength;
    _lastAttackTime = Time::RealTime();
}

void STC_PlayerController::Begin(Action punch, HitType hitType)
{
    _action = punch;  // Its start event comes only after this frame's other taps.
    // Kept until the clip's hit event, when PlayHitParticle reads it to choose the sparks.
    _hitType = hitType;
    _animator->Restart(NameOf(punch));
}

void STC_PlayerController::MoveTo(Vec3 position, Quat rotation)
{
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);
}

// The clip runs at a tenth of its speed, so its remaining events, the finish among them, come
// later by the same measure.
Routine STC_PlayerController::Slomo(float duration)
{
    constexpr float Speed = 0.1f;
    return SlowMotion(_animator, Speed, duration);
}

void STC_PlayerController::Restore()
{
    _action = Idle;
    _combo = 0;
}

void STC_PlayerController::OnAnimationStart(const std::string& clipName, const ClipEvent&)
{
    // Follows the clip that is really playing, including those that Begin did not start, such as
    // Walk.
    _action = ActionOf(clipName);
    // Relies on the order of the enum: everything up to H is a punch. A finisher plays its own
    // sound on top of the random one.
    if (_action <= H) {
        Managers::Audio().PlayOneShot(Random::Pick(PunchEffects));
    }
    if (_action == LU || _action == H) {
        Managers::Audio().PlayOneShot(_action == LU ? STCAudioEffects::PunchLU : STCAudioEffects::PunchH);
    }
}

void STC_PlayerController::OnAnimationEvent(const std::string& clipName, const ClipEvent& event)
{
    // The clip that sent the event decides what happens, not the current action, which may have
    // changed since.
    const Action clip = ActionOf(clipName);
    if (event.Text == TAG_HIT) {
        Hit(clip);
    } else if (event.Text == TAG_FINISH) {
        // She can punch again from this event on, even if the clip has not ended.
        _action = Idle;
    } else if (clip == LU || clip == H) {
        DirectFinisher(clip, event);
    }
}

void STC_PlayerController::OnAnimationEnded(const std::string& clipName, const ClipEvent&)
{
    constexpr float SwingTime = 0.8f;

    // Only the uppercut leads on to the second round; the end of any other clip changes nothing
    // here.
    if (ActionOf(clipName) == LU) {
        CameraController->EaseInOutToShot(Shot::SecondRound, SwingTime);
        STC_GameController::Current()->MovePlayerTo(2);
    }
}

void STC_PlayerController::Hit(Action punch)
{
    constexpr float BarShakeTime = 0.2f;

    // Must come before the damage: the sparks use the hit position of the present stage, and a
    // finisher moves the car on to the next.
    PlayHitParticle();
    const Vec3 from = GetNode().Position();
    if (punch == L1 || punch == R1) {
        // The damage constants are the same ones that Attack tested against the boundaries, so the
        // two must stay in step.
        TargetCar->UnderAttack(from, PUNCH_LIGHT_DAMAGE);
        Vibrate(100);
    } else if (punch == L2 || punch == R2) {
        TargetCar->UnderAttack(from, PUNCH_HEAVY_DAMAGE);
        TargetCar->CarHealthBar().Shake(BarShakeTime);
        CameraController->Blurred();
        Vibrate(200);
    } else if (punch == LU || punch == H) {
        PlayEnergyExplosionParticle();
        TargetCar->CarHealthBar().Shake(BarShakeTime);
        // Her position tells the car from which side it was struck, and so which way it rocks.
        TargetCar->UnderAttack(from, PUNCH_ULTIMATE_DAMAGE);
        Vibrate(300);
    }
    if (punch == L2) {
        Managers::Audio().PlayOneShot(STCAudioEffects::Explode);
    }
}

void STC_PlayerController::DirectFinisher(Action finisher, const ClipEvent& event)
{
    constexpr float CloseInTime = 0.3f;
    constexpr float UppercutDollyTime = 0.8f;
    constexpr float KnockoutDollyTime = 0.85f;
    constexpr float PullBackTime = 0.6f;

    const bool isUppercut = finisher == LU;
    if (event.Text == TAG_CLOSE_UP) {
        PlayIncreaseParticleLeft();
        if (!isUppercut) {
            PlayIncreaseParticleRight();
        }
        const int shot = isUppercut ? Shot::UppercutCloseUp : Shot::KnockoutCloseUp;
        CameraController->EaseInOutToShot(shot, CloseInTime);
        // The dolly starts together with the blend into the shot, which takes 0.3 seconds, so the
        // camera is already travelling while it closes in. Slowing the clip does not slow either.
        CameraController->MoveCameraWithPath(shot, isUppercut ? UppercutDollyTime : KnockoutDollyTime);
    } else if (event.Text == TAG_SLOMO) {
        StartRoutine(Slomo(event.Number));
    } else if (event.Text == TAG_NEXT_SHOT) {
        StopAllIncreaseParticle();
        if (isUppercut) {
            CameraController->LinearToShot(Shot::UppercutWide, PullBackTime);
        } else {
            CameraController->EaseInOutToShot(Shot::KnockoutWide, PullBackTime);
        }
    }
}

}  // namespace Velmora::STC
