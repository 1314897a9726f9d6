// The boxer. A tap only chooses her punch; all that it does to the car follows from the events of its clip.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "platform/base/EnumNames.h"

#include <limits>

namespace Velmora {

class ClipPlayer;
class ParticleSystem;
struct ClipEvent;

namespace STC {

class STC_CameraController;
class STC_CarController;

class STC_PlayerController final : public Component {
public:
    /// Named as her clips are. 1 is a light punch and 2 a heavy one; `LU` and `H` are the finishers.
    enum class Action { L1, L2, R1, R2, LU, RU, H, NoBattleBegin, Idle, Surprise, Walk };
    enum class HitType { Light, Medium, Heavy, Explosion };

    static constexpr int PUNCH_LIGHT_DAMAGE = 1;
    static constexpr int PUNCH_HEAVY_DAMAGE = 4;
    static constexpr int PUNCH_ULTIMATE_DAMAGE = 20;

    // The texts of her clips' events, beside `TAG_SLOMO`.
    static constexpr std::string_view TAG_HIT = "hit";
    static constexpr std::string_view TAG_CLOSE_UP = "close_up";
    static constexpr std::string_view TAG_NEXT_SHOT = "next_shot";
    static constexpr std::string_view TAG_FINISH = "finish";

    Action CurrentAction() const { return _action; }
    /// Whether the combo has come to its last punch.
    bool IsHeavyPunch() const { return _combo == ComboLength - 1; }
    bool ComboTimeOut() const;

    /// Does nothing unless she is idle.
    void Attack();
    void MoveTo(Vec3 position, Quat rotation);
    Routine Slomo(float duration);
    /// Of the glow on her gloves, from 0 to 1.
    void SetIncreaseStrength(float strength);
    void Restore();

    Ref<STC_CameraController> CameraController;
    Ref<STC_CarController> TargetCar;

private:
    static constexpr int ComboLength = 4;

    void OnCreate() override;
    void OnStart() override;

    void Begin(Action punch, HitType hitType);
    void OnAnimationStart(const std::string& clipName, const ClipEvent& event);
    void OnAnimationEvent(const std::string& clipName, const ClipEvent& event);
    void OnAnimationEnded(const std::string& clipName, const ClipEvent& event);
    void Hit(Action punch);
    void DirectFinisher(Action finisher, const ClipEvent& event);

    void PreloadEffects();
    void PlayHitParticle();
    void PlayLightHitParticle();
    void PlayMediumHitParticle();
    void PlayHeavyHitParticle();
    void PlayExplosionParticle();
    void PlayEnergyExplosionParticle();
    void PlayOnCar(Ref<ParticleSystem>& slot, std::string_view address, Vec3 position);
    void PlayIncreaseParticleLeft();
    void PlayIncreaseParticleRight();
    void PlayIncreaseParticle(Ref<ParticleSystem>& slot, Node& glove);
    void StopAllIncreaseParticle();

    Action _action = Action::Idle;
    HitType _hitType = HitType::Light;
    int _combo = 0;
    /// In real time. Finishers leave it alone.
    float _lastAttackTime = std::numeric_limits<float>::lowest();

    Ref<ClipPlayer> _animator;
    Ref<Node> _leftGlove;
    Ref<Node> _rightGlove;

    // Each is made when it is first needed, and then used again.
    Ref<ParticleSystem> _punchLightParticleSystem;
    Ref<ParticleSystem> _punchMediumParticleSystem;
    Ref<ParticleSystem> _punchHeavyParticleSystem;
    Ref<ParticleSystem> _punchExplosionParticleSystem;
    Ref<ParticleSystem> _increaseParticleSystemLeft;
    Ref<ParticleSystem> _increaseParticleSystemRight;
    Ref<ParticleSystem> _energyExplosionParticleSystem;
};

VELMORA_ENUM(STC_PlayerController::Action, L1, L2, R1, R2, LU, RU, H, NoBattleBegin, Idle, Surprise, Walk);

}  // namespace STC
}  // namespace Velmora
