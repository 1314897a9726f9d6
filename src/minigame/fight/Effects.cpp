/*
 * Makes particle effects under a given parent through the current STC_GameController, which must
 * exist, and reuses the one kept in a slot.
 */
#include "minigame/fight/Effects.h"

#include "engine/render/particles/ParticleSystem.h"
#include "minigame/STC_GameController.h"

namespace Velmora::STC::Effects {

ParticleSystem* Make(std::string_view address, Node& parent)
{
    Node* effect = STC_GameController::Current()->InstantiateAsset(address, &parent);
    return effect ? &effect->Require<ParticleSystem>() : nullptr;
}

Node* Replay(Ref<ParticleSystem>& slot, std::string_view address, Node& parent)
{
    if (slot) {
        slot->Restart();
    } else {
        // After a failed load the slot stays empty, so the next call tries again.
        slot = Make(address, parent);
    }
    return slot ? &slot->GetNode() : nullptr;
}

}  // namespace Velmora::STC::Effects
