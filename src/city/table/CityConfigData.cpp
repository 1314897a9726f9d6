/*
 * Holds the one shared copy of the city table and answers lookups by city and building position.
 * Each lookup goes through the loader, so callers need no set-up call, and the first one pays for
 * reading the resource.
 */
#include "city/table/CityConfigData.h"

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "Script/Utils/Global/IoUtils.h"
#include "platform/base/Json.h"

namespace Velmora::Script::Build::RawData {

CityConfigData& CityConfigData::Ins()
{
    static CityConfigData instance;
    return instance;
}

const std::vector<CityConfig>& CityConfigData::LoadCityConfig()
{
    // An empty list stands for a table not yet read.
    if (_cityConfigs.empty()) {
        _cityConfigs = IoUtils::ReadJsonFileFromResource<std::vector<CityConfig>>(CONFIG_PATH);
    }
    return _cityConfigs;
}

const CityConfig* CityConfigData::GetCityConfig(int cityId)
{
    // The check runs first and loads the table through CityConfigs(), so the member is filled by
    // the time it is indexed.
    return Toolkit::ExtentionHelper::IsValidIndex(CityConfigs(), cityId) ? &_cityConfigs[cityId] : nullptr;
}

int CityConfigData::GetTotalBuildingCount(int cityId)
{
    const CityConfig* city = GetCityConfig(cityId);
    // With -1, a city that is not in the table differs from one with 0 buildings.
    return city ? city->GetTotalBuildingCount() : -1;
}

int CityConfigData::GetTotalCoinBuildingCount(int cityId)
{
    const CityConfig* city = GetCityConfig(cityId);
    return city ? city->GetTotalCoinBuildingCount() : -1;
}

const BuildSetting* CityConfigData::GetBuildSetting(int cityId, int buildingId)
{
    const CityConfig* city = GetCityConfig(cityId);
    return city ? city->GetBuildSetting(buildingId) : nullptr;
}

bool CityConfigData::IsGemBuilding(int cityId, int buildingId)
{
    const BuildSetting* building = GetBuildSetting(cityId, buildingId);
    // False for an unknown building as well as for a coin building.
    return building && building->IsCostGem();
}

}  // namespace Velmora::Script::Build::RawData
