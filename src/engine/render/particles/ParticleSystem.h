// Smoke, sparks, confetti and snow: emits, moves and draws many small sprites, in the world or in the interface.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/particles/ParticleSettings.h"

#include <random>
#include <vector>

namespace Velmora {

/// The operations reach the systems on the nodes below this one too, so an effect is played through its root.
class ParticleSystem final : public FlatDrawable, private ParticleSettings {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting from the beginning. A system that is still emitting just goes on.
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

    ParticleSettings& Settings() { return *this; }

    /// Of this system alone.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// Runs this system alone from its beginning for a while, the same way every time. Needs no running world.
    void Simulate(float seconds, unsigned seed);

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
        std::size_t Picture;
    };

    template <class Visit>
    void ForEachSystem(Visit visit) const;

    void Begin(unsigned seed);
    void Run(float seconds);
    void Step(float seconds);
    void Move(Particle& particle, Vec3 gravity, float seconds) const;
    void EmitDue(float seconds);
    void Emit(int count);
    Ray PickLaunch();
    float Pick(Vec2 range);
    std::size_t PickIndex(std::size_t count);
    float NodeScale() const;
    void DrawSprite(DrawList& list, const DrawView& view, std::size_t picture) const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _isEmitting = false;
    bool _needsPrewarm = false;
    bool _hasPlayed = false;
    float _time = 0.0f;
    float _owed = 0.0f;
};

}  // namespace Velmora
