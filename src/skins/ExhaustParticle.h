// The root of an exhaust skin's effect, through which its car starts and stops it.
#pragma once

#include "engine/render/particles/ParticleSystem.h"

namespace Velmora {

class ExhaustParticle final : public Component {
public:
    void Play();
    void Stop();
    /// Every one of its systems does.
    bool IsPlaying() const;
    /// Takes its node with it.
    void Destroy();

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> _exhaustParticles;
};

}  // namespace Velmora
