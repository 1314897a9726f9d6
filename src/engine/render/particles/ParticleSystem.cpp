/*
 * Runs the life of a particle system: starting, stopping, moving and emitting. The public controls
 * reach all enabled systems of the family, except Simulate, which like Begin, Run and Step handles
 * one alone. Each late update makes a step that ages and moves the particles, removes the old
 * ones, and lets EmitDue advance _time and ask Emit for what is due. Begin seeds _random and
 * resets the clock, so the order in which random values are drawn is part of how a seeded effect
 * looks.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Velmora {
namespace {

constexpr float SimulationStep = 1.0f / 30.0f;
// Also the least lifetime. At a duration of 0 a loop in EmitDue would use up no time and never
// end, and a lifetime of 0 would have Draw divide by zero.
constexpr float ShortestDuration = 0.01f;
constexpr float FullTurn = 2.0f * Pi;

}  // namespace

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type)
{
    type.Field("Time", &ParticleBurst::Time).Field("Count", &ParticleBurst::Count);
}

VELMORA_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    // Each setting is described by its own line here, so a new one needs a line as well.
    type.Base<Drawable>()
        .Field("Duration", &ParticleSettings::Duration)
        .Field("Delay", &ParticleSettings::Delay)
        .Field("Loop", &ParticleSettings::Loop)
        .Field("Prewarm", &ParticleSettings::Prewarm)
        .Field("PlayOnCreate", &ParticleSettings::PlayOnCreate)
        .Field("DestroyWhenDone", &ParticleSettings::DestroyWhenDone)
        .Field("WorldSpace", &ParticleSettings::WorldSpace)
        .Field("MaxParticles", &ParticleSettings::MaxParticles)
        .Field("Rate", &ParticleSettings::Rate)
        .Field("Bursts", &ParticleSettings::Bursts)
        .Field("Shape", &ParticleSettings::Shape)
        .Field("Radius", &ParticleSettings::Radius)
        .Field("Angle", &ParticleSettings::Angle)
        .Field("BoxSize", &ParticleSettings::BoxSize)
        .Field("Lifetime", &ParticleSettings::Lifetime)
        .Field("Speed", &ParticleSettings::Speed)
        .Field("Size", &ParticleSettings::Size)
        .Field("Rotation", &ParticleSettings::Rotation)
        .Field("Spin", &ParticleSettings::Spin)
        .Field("Tumble", &ParticleSettings::Tumble)
        .Field("Gravity", &ParticleSettings::Gravity)
        .Field("Drag", &ParticleSettings::Drag)
        .Field("Sway", &ParticleSettings::Sway)
        .Field("SwayRate", &ParticleSettings::SwayRate)
        .Field("Colors", &ParticleSettings::Colors)
        .Field("ColorOverLife", &ParticleSettings::ColorOverLife)
        .Field("AlphaOverLife", &ParticleSettings::AlphaOverLife)
        .Field("SizeOverLife", &ParticleSettings::SizeOverLife)
        .Field("Sprites", &ParticleSettings::Sprites)
        .Field("Additive", &ParticleSettings::Additive)
        .Field("Facing", &ParticleSettings::Facing)
        .Field("Stretch", &ParticleSettings::Stretch)
        .Field("Nearer", &ParticleSettings::Nearer);
}

// A system that does not loop begins again even halfway through. Its living particles stay, as
// Begin does not remove them.
void ParticleSystem::Play()
{
    for (ParticleSystem* system : Family()) {
        if (!system->_isEmitting || !system->Loop) {
            system->Begin();
        }
    }
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Family()) {
        system->_isEmitting = false;
    }
}

void ParticleSystem::Clear()
{
    for (ParticleSystem* system : Family()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Restart()
{
    // Stopping first makes Play begin running loops again, which it would otherwise pass over.
    // Clearing matters for prewarming, which Begin allows only when no particles are left.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsPlaying() const
{
    // A system still waiting out its delay counts as playing, because it is already marked as
    // emitting.
    return std::ranges::any_of(
        Family(), [](const ParticleSystem* system) { return system->_isEmitting || !system->_particles.empty(); });
}

void ParticleSystem::Simulate(float seconds, std::uint64_t seed)
{
    _particles.clear();
    Begin(seed);
    Run(seconds);
}

void ParticleSystem::OnEnable()
{
    if (PlayOnCreate) {
        Begin();
    }
}

void ParticleSystem::OnDisable()
{
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate()
{
    Step(Time::Delta());
    // The clock is at 0 before the first start and not above it during the delay. A system that
    // has run its course rests at its duration, so it passes this test.
    if (DestroyWhenDone && _time > 0.0f && !IsPlaying()) {
        GetNode().Destroy();
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() const
{
    std::vector<ParticleSystem*> family = GetNode().GetAllInChildren<ParticleSystem>();
    std::erase_if(family, [](const ParticleSystem* system) { return !system->IsActiveAndEnabled(); });
    return family;
}

// Effects keep off the game's stream of chance, so that changing one does not change how a seeded game plays.
void ParticleSystem::Begin()
{
    // The frame fills the upper half and the slot the lower. Systems started in the same frame
    // thus differ, and so does one system started in different frames.
    Begin(static_cast<std::uint64_t>(Time::FrameCount()) << 32 | Id().Slot);
}

void ParticleSystem::Begin(std::uint64_t seed)
{
    _random = RandomGenerator(seed);
    _isEmitting = true;
    _needsPrewarm = Loop && Prewarm && _particles.empty();
    // A negative clock counts off the delay before emission starts at 0.
    _time = -Delay;
    _owed = 0.0f;
}

void ParticleSystem::Run(float seconds)
{
    // Particles born in one step all start at age 0, so a single long step would release them in a
    // clump. A run of 0.05 seconds takes one step of 0.033 and one of 0.017.
    for (float left = seconds; left > 0.0f; left -= SimulationStep) {
        Step(std::min(left, SimulationStep));
    }
}

void ParticleSystem::Step(float seconds)
{
    if (!_isEmitting && _particles.empty()) {
        return;
    }
    // Not done on starting, because whoever makes an effect has yet to place it then.
    if (std::exchange(_needsPrewarm, false)) {
        // Lasts past the delay by the longest lifetime, so that particles of every age exist. The
        // flag is cleared beforehand because Run comes back into Step.
        Run(Delay + Lifetime.y);
    }

    // Gravity is needed in the space that the particles live in. In the node's space its rotation
    // is undone here and its scale comes with the matrix when drawing; in the world's space only
    // the scale is applied.
    const Vec3 gravity = WorldSpace ? Gravity * NodeScale() : glm::conjugate(GetNode().Rotation()) * Gravity;
    for (Particle& particle : _particles) {
        Move(particle, gravity, seconds);
    }
    // Removing comes before emitting, so the freed places count towards MaxParticles at once.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_isEmitting) {
        EmitDue(seconds);
    }
}

void ParticleSystem::Move(Particle& particle, Vec3 gravity, float seconds) const
{
    particle.Age += seconds;
    // Dividing slows a particle without ever turning it round, however strong the drag. A drag of
    // 2 over half a second halves the velocity.
    particle.Velocity = (particle.Velocity + gravity * seconds) / (1.0f + Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
}

void ParticleSystem::EmitDue(float seconds)
{
    const float duration = std::max(Duration, ShortestDuration);
    // Each pass goes no further than the end of the duration. A loop of 1 second at 0.9 that is
    // given 0.25 runs to 1.0, then starts at 0 and runs on to 0.15.
    while (seconds > 0.0f && _isEmitting) {
        const float from = _time;
        _time = std::min(from + seconds, duration);
        for (const ParticleBurst& burst : Bursts) {
            // The start of the span counts and its end does not, so a burst on the border of two
            // steps fires once. One timed at the duration or later does not fire.
            Emit(burst.Time >= from && burst.Time < _time ? burst.Count : 0);
        }
        // Time before 0 is delay and earns nothing. Fractions are carried over: a rate of 25 over
        // 0.1 seconds owes 2.5, emits 2, and the next such step emits 3.
        _owed += Rate * std::max(_time - std::max(from, 0.0f), 0.0f);
        const float due = std::floor(_owed);
        _owed -= due;
        Emit(static_cast<int>(due));

        if (_time < duration) {
            return;
        }
        seconds -= duration - from;
        _isEmitting = Loop;
        // A loop goes back to 0, not to the negative start, so the delay is waited out only once.
        _time = Loop ? 0.0f : duration;
    }
}

void ParticleSystem::Emit(int count)
{
    const Mat4 toSpace = WorldSpace ? GetNode().WorldMatrix() : Mat4(1.0f);
    // What exceeds the limit is dropped, not put off until there is room.
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        const Ray launch = PickLaunch();
        // The values in these braces are drawn from top to bottom. Reordering them, or adding a
        // draw, changes what a given seed produces.
        _particles.push_back({
            .Position = toSpace * Vec4(launch.Origin, 1.0f),
            .Velocity = toSpace * Vec4(launch.Direction * Pick(Speed), 0.0f),
            .Tint = Colors.empty() ? Color::White() : _random.Pick(Colors),
            .Age = 0.0f,
            .Lifetime = std::max(Pick(Lifetime), ShortestDuration),
            .Size = Pick(Size),
            .Rotation = glm::radians(Pick(Rotation)),
            .Spin = glm::radians(Pick(Spin)),
            .Tumble = glm::radians(Pick(Tumble)),
            .Phase = _random.Range(0.0f, FullTurn),
            .Picture = _random.Range(0, static_cast<int>(Sprites.size())),
        });
    }
}

// The directions for all shapes have length 1, so that Speed alone sets how fast a particle
// starts.
Ray ParticleSystem::PickLaunch()
{
    const float turn = _random.Range(0.0f, FullTurn);
    const Vec3 onGround(std::cos(turn), 0.0f, std::sin(turn));
    const Vec3 onScreen(onGround.x, onGround.z, 0.0f);
    // The root spreads points evenly over a disc.
    const float fromCenter = std::sqrt(_random.Value());
    // Tilts up by a share of the angle: 30 degrees and a share of 0.5 lean by 15.
    const auto leaning = [this](Vec3 towards, float share) {
        const float angle = glm::radians(Angle) * share;
        return Axis::Up * std::cos(angle) + towards * std::sin(angle);
    };

    switch (Shape) {
    case EmitterShape::Cone:
        // One share sets both place and lean, so particles from the center rise straight and those
        // from the rim lean by the full angle.
        return {onGround * Radius * fromCenter, leaning(onGround, fromCenter)};
    case EmitterShape::Sphere: {
        const float height = _random.Range(-1.0f, 1.0f);
        // An even choice of height spreads directions evenly over a sphere. The root gives the
        // width at that height, 0.8 at a height of 0.6.
        const Vec3 outwards = onGround * std::sqrt(1.0f - height * height) + Axis::Up * height;
        return {outwards * Radius * fromCenter, outwards};
    }
    case EmitterShape::Box:
        // Taking off a half centers the box on the node.
        return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * BoxSize,
                leaning(onGround, fromCenter)};
    case EmitterShape::Ring:
        return {onGround * Radius, onGround};
    case EmitterShape::Circle:
        return {onScreen * Radius * fromCenter, onScreen};
    case EmitterShape::Fan:
        // The lean is drawn separately from the place, and a negative share tilts to the other
        // side.
        return {onScreen * Radius * fromCenter, leaning(Axis::Right, _random.Range(-1.0f, 1.0f))};
    }
    return {};
}

float ParticleSystem::Pick(Vec2 range)
{
    return _random.Range(range.x, range.y);
}

float ParticleSystem::NodeScale() const
{
    // The second column is the node's up axis in the world, so a node scaled unevenly is measured
    // by its height.
    return glm::length(Vec3(GetNode().WorldMatrix()[1]));
}

}  // namespace Velmora
