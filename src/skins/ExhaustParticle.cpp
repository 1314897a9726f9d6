/*
 * Collects the particle systems under its node once, at creation, and passes each start and stop
 * on to all of them.
 */
#include "skins/ExhaustParticle.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace Velmora {

VELMORA_COMPONENT(ExhaustParticle);

void ExhaustParticle::OnCreate()
{
    const std::vector<ParticleSystem*> systems = GetNode().GetAllInChildren<ParticleSystem>();
    _exhaustParticles.assign(systems.begin(), systems.end());
}

void ExhaustParticle::Play()
{
    std::ranges::for_each(_exhaustParticles, &ParticleSystem::Play);
}

void ExhaustParticle::Stop()
{
    std::ranges::for_each(_exhaustParticles, &ParticleSystem::Stop);
}

bool ExhaustParticle::IsPlaying() const
{
    // With no systems at all this is true, and a single one that has stopped makes it false.
    return std::ranges::all_of(_exhaustParticles, &ParticleSystem::IsPlaying);
}

void ExhaustParticle::Destroy()
{
    GetNode().Destroy();
}

}  // namespace Velmora
