// The car that is smashed: it rocks and dents, sheds its parts, smokes, burns, and in the end blows up.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "minigame/STC_GameData.h"
#include "minigame/fight/Battered.h"

namespace Velmora {

class ClipPlayer;
class HealthBar;
class ParticleSystem;
struct ClipEvent;

namespace STC {

class STC_CarPart;

class STC_CarController final : public Battered {
public:
    void Init(const STC_CarData& data);

    /// 0 while it is nearly whole, and one more for each boundary that its health has crossed.
    int Stage() const;
    bool IsCrossStage(int stage, int damage) const;
    /// Where the boxer's gloves land in this stage.
    Vec3 GetHitPosition() const;
    HealthBar& CarHealthBar() const;

    /// `point` is where the attacker stands.
    void UnderAttack(Vec3 point, int damage);
    Routine Slomo(float duration);
    /// Parts that have broken stay so.
    void Restore();
    /// Sends a few coins flying to the counter.
    void RewardCollect();

    /// After every hit that it takes.
    Signal<> OnCarUnderAttacked;

private:
    void OnCreate() override;

    void OnAnimationEvent(const std::string& clipName, const ClipEvent& event);
    void Explode();
    void PlayExplodeParticle();
    Routine StartSerialExplosion();
    void PlaySmokeParticle(float density);

    STC_CarData _data;
    bool _isExplode = false;
    std::vector<Ref<STC_CarPart>> _carParts;
    Ref<ClipPlayer> _animator;
    Ref<HealthBar> _carHealthBar;
    Ref<ParticleSystem> _smoke;
    Ref<ParticleSystem> _carExplosionParticleSystem;
};

}  // namespace STC
}  // namespace Velmora
