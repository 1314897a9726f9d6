// The sparks where her punches land, and the glow on her gloves.
#include "minigame/fight/STC_PlayerController.h"

#include "engine/base/Random.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "minigame/STC_GameController.h"
#include "minigame/fight/Effects.h"
#include "minigame/fight/STC_CarController.h"

namespace Velmora::STC {

// Asks for the boxer's effect templates as she starts, ahead of the first punch. The results are
// dropped here, and the effects themselves are made later, on first use.
void STC_PlayerController::PreloadEffects()
{
    for (const std::string_view address : {Effects::PunchHeavy, Effects::PunchLight, Effects::PunchMedium,
                                           Effects::PunchExplosion, Effects::Increase, Effects::EnergyExplosion}) {
        STC_GameController::Current()->GetAsset<Template>(address);
    }
}

void STC_PlayerController::PlayHitParticle()
{
    // The draw matters only for light punches, since heavy ones and finishers are begun as
    // explosions. 0.4 gives light sparks, 1.4 medium and 2.4 heavy, and the damage is the same for
    // each.
    const float lot = Random::Range(0.0f, 3.0f);
    if (_hitType == HitType::Explosion) {
        PlayExplosionParticle();
    } else if (lot < 1) {
        PlayLightHitParticle();
    } else if (lot < 2) {
        PlayMediumHitParticle();
    } else {
        PlayHeavyHitParticle();
    }
}

void STC_PlayerController::PlayLightHitParticle()
{
    // The hit position is an offset in the car's own space, so it is turned into a world position
    // first.
    const Vec3 position = TargetCar->GetNode().TransformPoint(TargetCar->GetHitPosition());
    PlayOnCar(_punchLightParticleSystem, Effects::PunchLight, position);
}

void STC_PlayerController::PlayMediumHitParticle()
{
    PlayOnCar(_punchMediumParticleSystem, Effects::PunchMedium, TargetCar->GetHitPosition());
}

void STC_PlayerController::PlayHeavyHitParticle()
{
    PlayOnCar(_punchHeavyParticleSystem, Effects::PunchHeavy, TargetCar->GetHitPosition());
}

void STC_PlayerController::PlayExplosionParticle()
{
    PlayOnCar(_punchExplosionParticleSystem, Effects::PunchExplosion, TargetCar->GetHitPosition());
}

void STC_PlayerController::PlayEnergyExplosionParticle()
{
    PlayOnCar(_energyExplosionParticleSystem, Effects::EnergyExplosion, _leftGlove->Position());
}

// The slot is passed by reference so that Replay can fill it the first time and find the same
// effect again later. When there is no effect to show, nothing is placed.
void STC_PlayerController::PlayOnCar(Ref<ParticleSystem>& slot, std::string_view address, Vec3 position)
{
    if (Node* effect = Effects::Replay(slot, address, TargetCar->GetNode())) {
        effect->SetPosition(position);
    }
}

void STC_PlayerController::PlayIncreaseParticleLeft()
{
    PlayIncreaseParticle(_increaseParticleSystemLeft, *_leftGlove);
}

void STC_PlayerController::PlayIncreaseParticleRight()
{
    PlayIncreaseParticle(_increaseParticleSystemRight, *_rightGlove);
}

void STC_PlayerController::PlayIncreaseParticle(Ref<ParticleSystem>& slot, Node& glove)
{
    // Has to be read before Replay, which fills the slot.
    const bool isNew = !slot;
    if (Node* glow = Effects::Replay(slot, Effects::Increase, glove)) {
        glow->SetLocalPosition(Vec3(0));
    }
    if (isNew) {
        // A new glow starts at its weakest, while a replayed one keeps the strength last set. The
        // call reaches both gloves, so making the second glow also puts the first back to its
        // weakest.
        SetIncreaseStrength(0);
    }
}

// Halfway, at 0.5, the rate is 225 and the scale 0.4. Either slot may still be empty, as the
// uppercut lights only the left glove, so each is checked.
void STC_PlayerController::SetIncreaseStrength(float strength)
{
    constexpr float WeakestRate = 90;
    constexpr float StrongestRate = 360;
    constexpr float WeakestScale = 0.3f;
    constexpr float StrongestScale = 0.5f;

    for (const Ref<ParticleSystem>& glow : {_increaseParticleSystemLeft, _increaseParticleSystemRight}) {
        if (glow) {
            glow->SetEmissionRate(Lerp(WeakestRate, StrongestRate, strength));
            glow->GetNode().SetLocalScale(Lerp(WeakestScale, StrongestScale, strength));
        }
    }
}

// The slots stay filled, so the next finisher replays the same glows instead of making new ones.
void STC_PlayerController::StopAllIncreaseParticle()
{
    for (const Ref<ParticleSystem>& glow : {_increaseParticleSystemLeft, _increaseParticleSystemRight}) {
        if (glow) {
            glow->Stop();
        }
    }
}

}  // namespace Velmora::STC
