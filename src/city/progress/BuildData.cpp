/*
 * Answers questions about one building by combining the building table with the player's current
 * levels and money, looked up anew on every call.
 */
#include "city/progress/BuildData.h"

#include "city/BuildManager.h"
#include "core/player/UserDataManager.h"

namespace Velmora {

const BuildSetting* BuildData::UnlockSetting() const
{
    return BuildManager::GetBuildSetting(CityId, Id);
}

bool BuildData::IsGemBuilding() const
{
    return CityConfigData::Ins().IsGemBuilding(CityId, Id);
}

int BuildData::Level() const
{
    return Managers::Build().GetBuildingLevel(CityId, Id);
}

int BuildData::GetMaxLevel() const
{
    const BuildSetting* setting = UnlockSetting();
    // With -1, level 0 already counts as the top, which keeps GetUpgradePrice from using a null
    // setting.
    return setting ? setting->GetMaxLevel() : -1;
}

int BuildData::GetUpgradePrice() const
{
    // Prices are indexed by the present level: going from 2 to 3 costs UpgradePrices[2].
    return IsMaxLevel() ? 0 : UnlockSetting()->UpgradePrices[Level()];
}

bool BuildData::CanAffordUpgrade() const
{
    const UserDataManager& player = Managers::UserData();
    return !IsMaxLevel() && GetUpgradePrice() <= (IsGemBuilding() ? player.Gems() : player.Coins());
}

BuildingState BuildData::GetState() const
{
    if (Level() > 0) {
        return BuildingState::Unlock;
    }
    const BuildManager& build = Managers::Build();
    const bool isCityOpen = CityId == 0 || build.IsCityFullOfCoinBuildingMaxLevel(CityId - 1);
    // For Id 7 the target is 7 / 3 * 3 = 6 finished coin buildings; Ids 0 to 2 need none.
    const bool isGroupOpen = IsGemBuilding() || build.GetMaxLevelCoinBuildingCount(CityId) >= GetCountOfTargetUnlock();
    return isCityOpen && isGroupOpen ? BuildingState::CanBuy : BuildingState::Lock;
}

}  // namespace Velmora
