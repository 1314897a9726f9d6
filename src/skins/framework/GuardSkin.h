// The slots of a grandma's bundle. They only steer its loading: she puts her skin on herself.
#pragma once

#include "skins/catalogue/GuardSkinData.h"

namespace Velmora::Script::Skin::GuardSkin {

/// The slot table, built on first use.
inline const SkinSlotTable& SInit()
{
    static const SkinSlotTable table = [] {
        using enum GuardSkinData::EGuardComp;
        SkinSlotTable slots{"EGuardComp"};
        slots.Configs[Guard] = {.IsMissingLogError = true, .IsResCanBeNull = false};
        for (const SkinSlot clip : {Walk, Fight}) {
            slots.Configs[clip] = {.ECompType = ESkinCompType::Animation, .HasDefaultAsset = true};
        }
        return slots;
    }();
    return table;
}

}  // namespace Velmora::Script::Skin::GuardSkin
