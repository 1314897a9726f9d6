// The authored description of a particle system.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "platform/base/EnumNames.h"

#include <memory>
#include <vector>

namespace Velmora {

class Sprite;
template <class T>
class TypeBuilder;

/// Where particles are born and which way they fly. "Up" is the node's +y.
enum class EmitterShape {
    Cone,    ///< From a disc around the node, up, spreading by the angle.
    Sphere,  ///< From a ball, outwards.
    Box,     ///< From a box, up, spreading by the angle.
    Ring,    ///< From a circle on the ground (x-z), outwards.
    Circle,  ///< From a disc in the screen's plane (x-y), outwards.
    Fan,     ///< From a disc in the screen's plane, up, spreading by the angle within that plane.
};
VELMORA_ENUM(EmitterShape, Cone, Sphere, Box, Ring, Circle, Fan);

enum class ParticleFacing {
    Viewer,    ///< Always seen from the front.
    Velocity,  ///< Seen from the front, its top pointing the way it flies.
    Ground,    ///< Lies flat in the world's x-z plane.
};
VELMORA_ENUM(ParticleFacing, Viewer, Velocity, Ground);

struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float Time = 0.0f;
    int Count = 0;
};

/// Lengths are in the node's own units, so scaling the node scales the effect; in the interface they are pixels. A
/// `Vec2` is a range from which each particle draws its value. A list "over life" is spread evenly from birth to death.
struct ParticleSettings {
    float Duration = 1.0f;
    float Delay = 0.0f;
    bool Loop = false;
    bool Prewarm = false;          ///< A loop starts as if it had been running.
    bool PlayOnCreate = true;      ///< And again whenever its node becomes active.
    bool DestroyWhenDone = false;  ///< Destroys the node once this system and those below it have ended.
    bool WorldSpace = false;       ///< Particles stay behind when the node moves.
    int MaxParticles = 300;

    float Rate = 0.0f;  ///< Particles a second.
    std::vector<ParticleBurst> Bursts;

    EmitterShape Shape = EmitterShape::Cone;
    float Radius = 0.0f;
    float Angle = 25.0f;
    Vec3 BoxSize{1.0f};

    Vec2 Lifetime{1.0f};
    Vec2 Speed{1.0f};
    Vec2 Size{1.0f};  ///< The width; the height follows from the sprite.
    Vec2 Rotation{0.0f};
    Vec2 Spin{0.0f};     ///< Degrees a second.
    Vec2 Tumble{0.0f};   ///< Degrees a second about its own upright axis, as a coin or confetti turns over.
    Vec3 Gravity{0.0f};  ///< An acceleration along the world's axes.
    float Drag = 0.0f;
    float Sway = 0.0f;  ///< How far it drifts from side to side.
    float SwayRate = 0.5f;

    std::vector<Color> Colors;  ///< Each particle takes one.
    std::vector<Color> ColorOverLife;
    std::vector<float> AlphaOverLife;
    std::vector<float> SizeOverLife;

    std::vector<std::shared_ptr<Sprite>> Sprites;  ///< Each particle takes one. None gives a soft round dot.
    bool Additive = false;
    ParticleFacing Facing = ParticleFacing::Viewer;
    float Stretch = 1.0f;  ///< Multiplies the height.
    float Nearer = 0.0f;   ///< Draws them this much nearer the viewer, so that a surface they lie on does not cut them.
};

}  // namespace Velmora
