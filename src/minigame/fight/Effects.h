// The mini-game's particle effects, and the one way in which they are made.
#pragma once

#include "engine/base/Object.h"

#include <string_view>

namespace Velmora {

class Node;
class ParticleSystem;

namespace STC::Effects {

inline constexpr std::string_view PunchLight = "SmashCar/Effects/Punch_Light.prefab";
inline constexpr std::string_view PunchMedium = "SmashCar/Effects/Punch_Medium.prefab";
inline constexpr std::string_view PunchHeavy = "SmashCar/Effects/Punch_Heavy.prefab";
inline constexpr std::string_view PunchExplosion = "SmashCar/Effects/Punch_Explosion.prefab";
inline constexpr std::string_view Increase = "SmashCar/Effects/Increase.prefab";
inline constexpr std::string_view EnergyExplosion = "SmashCar/Effects/EnergyExplosionYellow.prefab";
inline constexpr std::string_view Smoke = "SmashCar/Effects/Smoke.prefab";
inline constexpr std::string_view CarExplosion = "SmashCar/Effects/CarExplosion.prefab";

/// A new one, which plays by itself. Null when it cannot be loaded.
ParticleSystem* Make(std::string_view address, Node& parent);
/// Makes the effect if `slot` is empty, and else starts the one in it afresh. Gives its node, to be placed.
Node* Replay(Ref<ParticleSystem>& slot, std::string_view address, Node& parent);

}  // namespace STC::Effects
}  // namespace Velmora
