// The gem that floats over a car, and flies to the counter when the car reaches the road.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "game/levels/Orientation.h"

#include <string_view>
#include <vector>

namespace Velmora {

class ParticleSystem;

class GameGem final : public Component {
public:
    static constexpr std::string_view PATH = "Lot/Prefab/GameGem.prefab";

    static void Describe(TypeBuilder<GameGem>& type);

    /// How high it floats, and how long one way takes.
    float FloatValue = 10;
    float FloatDuration = 0.5f;

    /// Undoes its car's turn, so that it faces the camera.
    void InitRotation(Orientation carFacing);
    /// Floats on the line from the middle of its car's roof to the camera, so that it shows over that roof and no
    /// other's, however steeply the camera looks down.
    void HoverOver(Vec3 roofMiddle);
    /// Pays at once; the flight is only show.
    void Claim();

    void PlayParticle();
    void StopParticle();

private:
    void OnCreate() override;
    void OnStart() override;

    void Arrive();

    TweenHandle _idleSequence;
    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace Velmora
