// Smoke, sparks, confetti and snow: emits, moves and draws many small sprites, in the world or in the interface.
#pragma once

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleSettings.h"

#include <vector>

namespace Velmora {

/// The operations reach the systems on the nodes below this one too, so an effect is played through its root.
class ParticleSystem final : public FlatDrawable, public ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting from the beginning. A loop that is running just goes on.
    void Play();

    /// Stops emitting; the particles live out their time.
    void Stop();

    /// Removes the particles.
    void Clear();

    void Restart();

    /// While it emits or any of its particles lives.
    bool IsPlaying() const;

    float EmissionRate() const { return Rate; }
    void SetEmissionRate(float perSecond) { Rate = perSecond; }

    /// Of this system alone.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Runs this system alone from its beginning for a while, the same way every time. Needs no running world.
    void Simulate(float seconds, std::uint64_t seed);

    void Draw(DrawList& list, const DrawView& view) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        float Tumble;
        float Phase;
        int Picture;
    };

    std::vector<ParticleSystem*> Family() const;

    void Begin();
    void Begin(std::uint64_t seed);
    void Run(float seconds);
    void Step(float seconds);
    void Move(Particle& particle, Vec3 gravity, float seconds) const;
    void EmitDue(float seconds);
    void Emit(int count);
    Ray PickLaunch();
    float Pick(Vec2 range);
    float NodeScale() const;
    std::pair<Vec3, Vec3> Axes(const Particle& particle, const DrawView& view, const Mat4& toWorld) const;
    void DrawSprite(DrawList& list, const DrawView& view, int picture) const;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _isEmitting = false;
    bool _needsPrewarm = false;
    float _time = 0.0f;
    float _owed = 0.0f;
};

}  // namespace Velmora
