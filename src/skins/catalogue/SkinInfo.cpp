/*
 * Derives a record's picture and bundle names from its type and id, and answers questions about
 * the player's progress. Nothing about ownership is stored here: each answer is read afresh from
 * the user data or the type's ledger.
 */
#include "skins/catalogue/SkinInfo.h"

#include "core/assets/AddressableUtils.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "skins/catalogue/SkinLedger.h"

#include <fmt/format.h>

namespace Velmora {

namespace {

// Both tables follow the order of SkinType, whose value is the index. Car 3 thus gets
// "CarSkinIcon/skin_car_3.png" and the bundle "carskin.skin3".
constexpr PerSkinType<std::string_view> ThumbnailPrefixes{{"CarSkinIcon/skin_car_", "ExhaustSkinIcon/skin_exhaust_",
                                                           "ThemeSkinIcon/skin_theme_", "GuardSkinIcon/character_"}};
constexpr PerSkinType<std::string_view> AbPrefixes{
    {"carskin.skin", "exhaustskin.skin", "themeskin.skin", "guardskin.skin"}};

}  // namespace

SkinInfo::SkinInfo(SkinType type, int id, SkinTerms terms)
    : Id(id), UnlockCondition(terms.Condition), Type(type), UnlockWay(terms.Way), SkinKinds(terms.Kinds),
      ThumbnailName(fmt::format("{}{}.png", ThumbnailPrefixes[type], id)),
      AbName(fmt::format("{}{}", AbPrefixes[type], id))
{
}

bool SkinInfo::IsUnlocked() const
{
    // A level skin with condition 20 unlocks at the 20th completed level; for the other ways,
    // Unknown included, the ledger decides.
    return UnlockWay == UnlockSkinWay::Level ? Managers::UserData().CompletedClassicPuzzleCount() >= UnlockCondition
                                             : SkinLedger::Of(Type).IsOwned(Id);
}

bool SkinInfo::IsSelected() const
{
    return Id == SkinLedger::Of(Type).CurrentId();
}

void SkinInfo::ShowThumbnail(Image& picture) const
{
    AddressableUtils::AsyncLoadAs<Sprite>(picture.GetNode(), ThumbnailName)
        .OnCompleted(&picture, [&picture](const auto& load) {
            picture.SetSprite(load.Result());
            // After a failed load the image is switched off.
            picture.SetEnabled(load.Succeeded());
        });
}

}  // namespace Velmora
