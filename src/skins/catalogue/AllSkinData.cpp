/*
 * Builds one set of records for each real type, then gathers the level skins among cars and themes
 * into one list.
 */
#include "skins/catalogue/AllSkinData.h"

#include <algorithm>
#include <iterator>

namespace Velmora::Script::Skin {

AllSkinData::AllSkinData()
{
    for (const SkinType type : AllSkinTypes) {
        SetSkinData(type, CreateSkinData(type));
    }
    SortCarAndThemeData();
}

void AllSkinData::SortCarAndThemeData()
{
    for (const SkinType type : {SkinType::Car, SkinType::Theme}) {
        std::ranges::copy_if(GetSkinRawInfos(type), std::back_inserter(SortedCarAndTheme),
                             [](const auto& record) { return record->UnlockWay == UnlockSkinWay::Level; });
    }
    // Stable, so cars, copied first, win a tie: car 3 and theme 8 both need 0, and car 3 leads.
    std::ranges::stable_sort(SortedCarAndTheme, {}, &SkinInfo::UnlockCondition);
}

}  // namespace Velmora::Script::Skin
