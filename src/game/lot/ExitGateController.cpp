/*
 * Raises and lowers the exit barrier with fireworks, animation and sound, using the parts of
 * whichever model is the node's first child. Open starts a countdown that each further call
 * restarts, and OnUpdate closes the gate once it has run out. Refresh must run after a model has
 * been put in place, because Open does not raise the gate without both fireworks.
 */
#include "game/lot/ExitGateController.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/controller/GameController.h"
#include "platform/base/Log.h"

namespace Velmora {

VELMORA_COMPONENT(ExitGateController);

namespace {

constexpr std::string_view OpenStr = "open";
constexpr std::string_view CloseStr = "close";
constexpr std::string_view ParticleLeftStr = "particle_left";
constexpr std::string_view ParticleRightStr = "particle_right";

/// The model's own firework of that name. Where it has none, the common one takes that name.
ParticleSystem* GatherFirework(Node& model, std::string_view name)
{
    if (ParticleSystem* own = model.Find<ParticleSystem>(name)) {
        return own;
    }
    Node* common = Utils::InstantiateFromCommonAb("particle_fireworks", &model);
    if (!common) {
        return nullptr;
    }
    // Under this name a second Refresh on the same model finds the firework and does not add
    // another.
    common->SetName(std::string(name));
    if (name == ParticleRightStr) {
        // The common firework serves the left side as it is. For the right side its place is
        // mirrored across x and it is turned by 180 degrees.
        common->SetLocalPosition(common->LocalPosition() * Vec3(-1, 1, 1));
        common->SetLocalRotation(common->LocalRotation() * FromEuler({0, 0, 180}));
    }
    return common->Get<ParticleSystem>();
}

bool Launch(const Ref<ParticleSystem>& firework, std::string_view name)
{
    if (!firework) {
        Log::Error("{} null", name);
        return false;
    }
    firework->Play();
    return true;
}

}  // namespace

void ExitGateController::UpdatePosition(const Metrics& metrics)
{
    constexpr float Height = 0.1f;
    GetNode().SetLocalPosition(metrics.GetExitPosition() + Axis::Up * Height);
}

void ExitGateController::Open()
{
    // Set before the test, so that a call while the gate is up prolongs the opening: opened at 10
    // and called again at 11.5, it closes after 13.5.
    _startOpenTime = Time::Now();
    if (_isOpen || !Launch(_exitParticleLeft, "_exitParticleLeft") ||
        !Launch(_exitParticleRight, "_exitParticleRight")) {
        return;
    }
    if (_anim) {
        _anim->Play(OpenStr);
    }
    Managers::Audio().PlayOneShot(AudioEffects::DoorUp);
    _isOpen = true;
}

void ExitGateController::OnUpdate()
{
    if (Time::Now() - _startOpenTime > KeepOpenTime) {
        CloseGate();
    }
}

void ExitGateController::CloseGate()
{
    // OnUpdate calls this on every update after the time has run out. The exchange lets just the
    // first of these calls play the clip and the sound.
    if (!std::exchange(_isOpen, false)) {
        return;
    }
    if (_anim) {
        _anim->Play(CloseStr);
    }
    if (!GameController::Current()->IsGameOver()) {
        Managers::Audio().PlayOneShot(AudioEffects::DoorDown);
    }
}

void ExitGateController::Refresh()
{
    // The old parts go with the old model.
    _anim = nullptr;
    _exitParticleLeft = _exitParticleRight = nullptr;
    if (GetNode().ChildCount() == 0) {
        Log::Error("load skin exit failed");
        return;
    }

    Node& model = GetNode().Child(0);
    _exitParticleLeft = GatherFirework(model, ParticleLeftStr);
    _exitParticleRight = GatherFirework(model, ParticleRightStr);
    _anim = model.Get<ClipPlayer>();
    if (!_anim) {
        Log::Error("theme skin {} Exit don't have animation", Managers::UserData().CurrentThemeSkin());
    } else if (_isOpen && _anim->Play(OpenStr)) {
        // A model that arrives while the gate is up is put at the end of the opening clip, so that
        // its barrier is not seen rising again.
        _anim->Sample(_anim->FindClip(OpenStr)->Length());
    }
}

}  // namespace Velmora
