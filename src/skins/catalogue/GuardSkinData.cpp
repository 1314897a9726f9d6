/*
 * Gives a guard record its slot paths and the names of its shout, and lets free guards pass as
 * unlocked.
 */
#include "skins/catalogue/GuardSkinData.h"

#include "skins/framework/GuardSkin.h"

#include <fmt/format.h>

namespace Velmora {

namespace {

const SlotSkinRes::Layout& GuardLayout()
{
    using enum GuardSkinData::EGuardComp;
    // Static because each record keeps a reference to it.
    static const SlotSkinRes::Layout layout{
        "Skins/Guards/",
        {{Guard, "/Guard"}, {Walk, "/Origin/Animations/Walk"}, {Fight, "/Origin/Animations/Fight"}},
        Script::Skin::GuardSkin::SInit(),
    };
    return layout;
}

}  // namespace

GuardSkinData::GuardSkinData(int id, int guardId, SkinTerms terms)
    : SlotSkinRes(SkinType::Guard, id, terms, GuardLayout()), Audio{fmt::format("guardaudio.skin{}", guardId),
                                                                    fmt::format("guard_{}", guardId)}
{
}

bool GuardSkinData::IsUnlocked() const
{
    // The kind matters: special guard 10 has condition 0 too, but must be owned.
    const bool isFree = SkinKinds == SkinKinds::Normal && UnlockCondition <= 0;
    return isFree || SkinInfo::IsUnlocked();
}

}  // namespace Velmora
