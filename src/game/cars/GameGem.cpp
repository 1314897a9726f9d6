/*
 * Carries a gem from its car's roof to the counter. InitRotation and HoverOver pose it; OnStart
 * then takes its present local height as the bottom of an endless bob, so a pose set later would
 * be pulled back to the old height. Claim pays, stops the bob and runs one sequence of swelling
 * and flight, which ends in Arrive, where the node is destroyed. The particle systems found at
 * creation play during that flight and stop with it.
 */
#include "game/cars/GameGem.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/cars/CarController.h"
#include "game/controller/GameController.h"
#include "hud/counters/GemHud.h"

#include <algorithm>

namespace Velmora {

VELMORA_COMPONENT(GameGem);

namespace {

/// The camera of a boss level looks down more steeply.
constexpr Vec3 BossRotation{-64, 65, 13};
/// From its car's roof to its middle, which leaves its point clear of the roof at the bottom of its float.
constexpr float HoverHeight = 1.4f;

}  // namespace

void GameGem::Describe(TypeBuilder<GameGem>& type)
{
    type.Field("FloatValue", &GameGem::FloatValue).Field("FloatDuration", &GameGem::FloatDuration);
}

void GameGem::OnCreate()
{
    const std::vector<ParticleSystem*> particles = GetNode().GetAllInChildren<ParticleSystem>();
    _particles.assign(particles.begin(), particles.end());
    // Replaces the whole rotation, whereas InitRotation adds to it, so this pose has to be in
    // place first.
    if (GameController::Current()->Data()->IsBoss()) {
        GetNode().SetLocalEuler(BossRotation);
    }
}

void GameGem::OnStart()
{
    constexpr float Rest = 0.1f;

    const float height = GetNode().LocalPosition().y;
    // Each round ends at the height where it began, so the loop has no jump. With the default
    // durations, a round takes 0.1 + 0.5 + 0.5 = 1.1 seconds.
    _idleSequence = Sequence(this)
                        .Pause(Rest)
                        .Append(Tweens::MoveLocalY(GetNode(), height + FloatValue, FloatDuration))
                        .Append(Tweens::MoveLocalY(GetNode(), height, FloatDuration))
                        .Loops(Tween::Forever)
                        .Play();
}

void GameGem::InitRotation(Orientation carFacing)
{
    // The template is posed for a car that faces east.
    const Vec3 turn = CarExtensions::CarRotation(Orientation::East) - CarExtensions::CarRotation(carFacing);
    if (carFacing != Orientation::Unknown) {
        GetNode().SetLocalEuler(GetNode().LocalEuler() + turn);
    }
}

void GameGem::HoverOver(Vec3 roofMiddle)
{
    const Camera* camera = Camera::Main();
    // The line to the camera is scaled until its upward part equals HoverHeight. With the camera
    // at (10, 50, -30) from the roof, the factor is 1.4 / 50 = 0.028 and the lift (0.28, 1.4,
    // -0.84). With no camera, or one level with the roof or below it, the lift is straight up, and
    // nothing is divided by zero.
    const Vec3 toCamera = camera ? camera->GetNode().Position() - roofMiddle : Axis::Up;
    // Raised straight up, it would show over the next car towards the top of the screen.
    const Vec3 lift = toCamera.y > 0 ? toCamera * (HoverHeight / toCamera.y) : Axis::Up * HoverHeight;
    GetNode().SetPosition(roofMiddle + lift);
}

void GameGem::Claim()
{
    GameController::Current()->Data()->PayGems(1);

    Node& gem = GetNode();
    // Left running, the bob would go on writing the height that the flight also moves.
    _idleSequence.Kill();
    // The swelling takes 0.17 + 0.1 + 0.1 = 0.37 seconds and the flight 0.6, so Arrive comes after
    // about 0.97. The target is worked out once, here.
    Sequence(this)
        .Append(Tweens::Scale(gem, 8, 0.17f))
        .Append(Tweens::Scale(gem, 3, 0.1f))
        .Append(Tweens::Scale(gem, 4, 0.1f))
        .Append(Tweens::Move(gem, Utils::ConverUiPosToWorldPos(GemHud::Current()->GemImg(), gem), 0.6f))
        .Join(Tweens::Scale(gem, 2, 0.5f))
        .CallAt(0.1f, [this] { PlayParticle(); })
        .OnComplete([this] { Arrive(); })
        .Play();
}

void GameGem::Arrive()
{
    Managers::Audio().PlayOneShot(AudioEffects::GameGemCollect);
    // Hung under the counter's image, so that it outlives the gem's node.
    Utils::InstantiateFromCommonAb("collect_bonus", &GemHud::Current()->GemImg());
    StopParticle();
    GetNode().Destroy();
}

void GameGem::PlayParticle()
{
    std::ranges::for_each(_particles, &ParticleSystem::Play);
}

void GameGem::StopParticle()
{
    std::ranges::for_each(_particles, &ParticleSystem::Stop);
}

}  // namespace Velmora
