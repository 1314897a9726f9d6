/*
 * Takes the damage of each punch and turns it into everything the car shows. UnderAttack is the
 * centre: it lowers the health, passes the hit to the parts, picks a rocking clip, and updates
 * smoke, bar and listeners. The stage is not stored but worked out from the health and the
 * boundaries given to Init, which has to come before the first hit. Once the health is gone, a
 * flag shuts out further hits until Restore.
 */
#include "minigame/fight/STC_CarController.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/AnimationEventBridge.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "hud/counters/ClaimWorthAnimator.h"
#include "hud/counters/CoinHud.h"
#include "minigame/STCAudioEffects.h"
#include "minigame/fight/Effects.h"
#include "minigame/fight/STC_CarPart.h"
#include "minigame/fight/SlowMotion.h"
#include "minigame/hud/HealthBar.h"

namespace Velmora::STC {
namespace {

constexpr Vec3 FrontWing{-4.31f, 2.25f, -2.45f};
constexpr Vec3 FarDoor{1.38f, 1.99f, 1.9f};
constexpr Vec3 EngineBay{-2, 0.86f, 0.08f};

/// It burns below this health.
constexpr int FireHealth = 80;
/// A harder hit lifts it off the ground.
constexpr int HardestRoll = 10;
/// Puffs a second.
constexpr float ThickestSmoke = 25;

// Light and heavy punches, of 1 and 4, roll the car, while a finisher's 20 is over the limit of 10
// and lifts it.
std::string_view ReactionTo(int damage, bool isFromNorth)
{
    if (damage > HardestRoll) {
        return isFromNorth ? "Car_H_Up" : "Car_L_Up";
    }
    return isFromNorth ? "Car_R_Roll" : "Car_L_Roll";
}

}  // namespace

VELMORA_COMPONENT(STC_CarController);

void STC_CarController::OnCreate()
{
    _animator = GetNode().GetInChildren<ClipPlayer>();
    SetDentedMesh(GetNode().GetInChildren<MeshRenderer>());
    _carHealthBar = Utils::GetCurrentUiCanvas()->Require<HealthBar>("Hud/HealthBar");
    if (AnimationEventBridge* bridge = GetNode().GetInChildren<AnimationEventBridge>()) {
        bridge->OnAnimationEvent.Connect(this, &STC_CarController::OnAnimationEvent);
    }
    // The order of the children matters, since Init gives out the part healths by the same index.
    for (Node* child : GetNode().Require("Car").Children()) {
        _carParts.emplace_back(child->Require<STC_CarPart>());
    }
}

void STC_CarController::Init(const STC_CarData& data)
{
    _data = data;
    Renew(data.MaxHealth);
    // The shorter list sets the count, so a surplus of healths or of parts is passed over.
    for (std::size_t i = 0; i < std::min(data.PartHealths.size(), _carParts.size()); ++i) {
        _carParts[i]->Init(data.PartHealths[i]);
    }
}

// Finds the first boundary that the health still reaches, so the boundaries must run from high to
// low. With 60 and 20, a health of 60 gives stage 0, 59 gives 1, and 10 reaches neither and gives
// 2.
int STC_CarController::Stage() const
{
    const auto reached = std::ranges::find_if(_data.StageHealth, [this](int lowest) { return Health() >= lowest; });
    return static_cast<int>(reached - _data.StageHealth.begin());
}

bool STC_CarController::IsCrossStage(int stage, int damage) const
{
    // The range check comes first, so a stage without a boundary answers false and is never looked
    // up. Nothing is changed here, which lets the boxer ask before she chooses her punch.
    return stage >= 0 && stage < std::ssize(_data.StageHealth) && FallsBelow(_data.StageHealth[stage], damage);
}

Vec3 STC_CarController::GetHitPosition() const
{
    return Stage() == 1 ? FarDoor : FrontWing;
}

HealthBar& STC_CarController::CarHealthBar() const
{
    return *_carHealthBar;
}

void STC_CarController::UnderAttack(Vec3 point, int damage)
{
    if (_isExplode) {
        return;
    }
    // This must be asked before the health is lowered, because it weighs the coming damage against
    // the present health.
    if (FallsBelow(FireHealth, damage)) {
        Managers::Audio().PlayAudio(STCAudioEffects::Fire, true, &GetNode());
    }
    SetHealth(Health() - damage);
    // Every part takes the full damage, not a share of it.
    for (const Ref<STC_CarPart>& part : _carParts) {
        part->UnderAttack(damage);
    }
    _animator->Restart(ReactionTo(damage, point.z > GetNode().Position().z));
    if (Health() <= 0) {
        Explode();
    }
    // At 60 percent health the rate is 0.4 * 25, or 10 puffs a second.
    PlaySmokeParticle((1 - HealthPercent()) * ThickestSmoke);
    _carHealthBar->UpdateHealth(HealthPercent());
    // Sent last, so that listeners find the health, the bar and the explosion already up to date.
    OnCarUnderAttacked.Emit();
}

void STC_CarController::OnAnimationEvent(const std::string&, const ClipEvent& event)
{
    if (event.Text == TAG_SLOMO) {
        StartRoutine(Slomo(event.Number));
    }
}

Routine STC_CarController::Slomo(float duration)
{
    constexpr float Speed = 0.02f;
    // At a fiftieth of its speed, the clip moves on by only 0.02 seconds for each second of the
    // duration.
    return SlowMotion(_animator, Speed, duration);
}

void STC_CarController::Explode()
{
    PlayExplodeParticle();
    // Ends the fire's sound, which is tied to this node and may have begun with this very hit.
    Managers::Audio().StopAudio(&GetNode());
    _isExplode = true;
}

void STC_CarController::PlayExplodeParticle()
{
    Effects::Replay(_carExplosionParticleSystem, Effects::CarExplosion, GetNode());
    StartRoutine(StartSerialExplosion());
}

Routine STC_CarController::StartSerialExplosion()
{
    constexpr int FewestBlasts = 4;
    constexpr int MostBlasts = 5;
    constexpr Vec3 Reach{1.8f, 0, 0.8f};

    // The upper end is left out of the draw, hence the + 1: there are 4 or 5 blasts, spread over
    // 0.4 to 1.5 seconds.
    for (int left = Random::Range(FewestBlasts, MostBlasts + 1); left > 0; --left) {
        co_await Seconds(Random::Range(0.1f, 0.3f));
        Managers::Audio().PlayOneShot(STCAudioEffects::Explode);
        // Each blast is a new effect rather than a replay, so one need not end before the next
        // begins.
        if (ParticleSystem* blast = Effects::Make(Effects::CarExplosion, GetNode())) {
            blast->GetNode().SetPosition({Random::Range(-Reach.x, Reach.x), 0, Random::Range(-Reach.z, Reach.z)});
        }
    }
}

void STC_CarController::PlaySmokeParticle(float density)
{
    // One smoke effect serves all hits, and later ones only change its rate. If none could be
    // made, the next hit tries again.
    if (!_smoke) {
        _smoke = Effects::Make(Effects::Smoke, GetNode());
    }
    if (_smoke) {
        _smoke->GetNode().SetLocalPosition(EngineBay);
        _smoke->SetEmissionRate(density);
    }
}

void STC_CarController::Restore()
{
    SetHealth(MaxHealth());
    _isExplode = false;
    _carHealthBar->UpdateHealth(HealthPercent());
    Managers::Audio().StopAudio(&GetNode());
}

void STC_CarController::RewardCollect()
{
    constexpr int Icons = 3;
    if (CoinHud* counter = CoinHud::Current()) {
        counter->ClaimAnimator().Play(Icons);
    }
}

}  // namespace Velmora::STC
