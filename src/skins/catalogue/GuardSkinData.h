// A grandma: her model, her two clips and her shout.
#pragma once

#include "skins/catalogue/SlotSkinRes.h"

namespace Velmora {

class GuardSkinData final : public SlotSkinRes {
public:
    /// The slots, between the markers of their groups.
    enum class EGuardComp {
        Templates,
        Guard,
        TemplatesEnd,
        Animations,
        Walk,
        Fight,
        AnimationsEnd,
        Colors,
        ColorsEnd,
        Materials,
        MaterialsEnd
    };

    /// `guardId` picks the shout.
    GuardSkinData(int id, int guardId, SkinTerms terms = {});

    /// One that costs nothing need not be owned.
    bool IsUnlocked() const override;

    const SkinSound Audio;
};

VELMORA_ENUM(GuardSkinData::EGuardComp, Templates, Guard, TemplatesEnd, Animations, Walk, Fight, AnimationsEnd, Colors,
             ColorsEnd, Materials, MaterialsEnd);

}  // namespace Velmora
