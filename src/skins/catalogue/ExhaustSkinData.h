// An exhaust skin: what a moving car leaves behind, and the sound with which it starts.
#pragma once

#include "engine/scene/Template.h"
#include "skins/catalogue/SkinRes.h"

namespace Velmora {

class ExhaustSkinData final : public SkinRes {
public:
    ExhaustSkinData(int id, int engineStartId, SkinTerms terms = {})
        : SkinRes(SkinType::Exhaust, id, terms), Audio{"exhaustaudio.skin" + std::to_string(engineStartId),
                                                       "engine_start"}
    {
    }

    const SkinSound Audio;
    /// Has an `ExhaustParticle` on its root. Empty while the bundle is not open.
    std::shared_ptr<Template> CachedExhaustTemplate;

private:
    void InternalLoad(AssetBundle& bundle) override { CachedExhaustTemplate = bundle.LoadAsset<Template>("Exhaust"); }
    void InternalUnload() override { CachedExhaustTemplate.reset(); }
};

}  // namespace Velmora
