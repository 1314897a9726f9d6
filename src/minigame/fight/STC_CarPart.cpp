/*
 * Keeps a separate health for one piece of the car and plays a further break-up clip each time a
 * hit takes it past another step. Once its health is gone, further hits do nothing.
 */
#include "minigame/fight/STC_CarPart.h"

#include "core/audio/AudioManager.h"
#include "core/startup/Managers.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/STCAudioEffects.h"

namespace Velmora::STC {

VELMORA_COMPONENT(STC_CarPart);

void STC_CarPart::Describe(TypeBuilder<STC_CarPart>& type)
{
    type.Field("IsGlass", &STC_CarPart::IsGlass)
        .Field("IsFly", &STC_CarPart::IsFly)
        .Field("DestroyAnimations", &STC_CarPart::DestroyAnimations);
}

void STC_CarPart::OnCreate()
{
    _animation = GetNode().Get<ClipPlayer>();
    SetDentedMesh(GetNode().Get<MeshRenderer>());
}

void STC_CarPart::UnderAttack(int damage)
{
    if (Health() <= 0) {
        return;
    }
    if (_animation) {
        // The steps are worked out from the health before this hit, so this must come ahead of
        // SetHealth.
        PlayBreakUpSteps(damage);
    }
    // True only for the hit that finishes the part, so its sound plays once; glass takes
    // precedence over flying.
    if (damage >= Health() && (IsGlass || IsFly)) {
        Managers::Audio().PlayOneShot(IsGlass ? STCAudioEffects::GlassBreak : STCAudioEffects::ParkFly);
    }
    SetHealth(Health() - damage);
}

void STC_CarPart::PlayBreakUpSteps(int damage)
{
    const int count = static_cast<int>(DestroyAnimations.size());
    for (int step = 0; step < count; ++step) {
        // With a health of 10 and three clips, a step is 10 / 3 = 3 and the thresholds are 7, 4
        // and 1. The + 1 below makes reaching a threshold count as passing it. A hit that passes
        // several restarts the player for each, ending with the furthest clip.
        const int threshold = MaxHealth() - MaxHealth() / count * (step + 1);
        if (FallsBelow(threshold + 1, damage)) {
            _animation->Restart(DestroyAnimations[step]);
        }
    }
}

}  // namespace Velmora::STC
