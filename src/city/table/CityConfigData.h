// The city table, which is read at first use and never changes.
#pragma once

#include "city/table/CityConfig.h"

#include <string_view>

namespace Velmora::Script::Build::RawData {

/// For a city or a building that is not in the table, a record is null and a count is -1.
class CityConfigData {
public:
    static constexpr std::string_view CONFIG_PATH = "Config/CityConfig";

    static CityConfigData& Ins();

    /// Throws when the resource is missing or malformed.
    const std::vector<CityConfig>& LoadCityConfig();
    const std::vector<CityConfig>& CityConfigs() { return LoadCityConfig(); }

    int GetTotalCityCount() { return static_cast<int>(CityConfigs().size()); }
    const CityConfig* GetCityConfig(int cityId);
    const CityConfig* GetCityConfigById(int id) { return GetCityConfig(id); }
    int GetTotalBuildingCount(int cityId);
    int GetTotalCoinBuildingCount(int cityId);

    const BuildSetting* GetBuildSetting(int cityId, int buildingId);
    bool IsGemBuilding(int cityId, int buildingId);

private:
    std::vector<CityConfig> _cityConfigs;
};

}  // namespace Velmora::Script::Build::RawData

namespace Velmora {
using Script::Build::RawData::CityConfigData;
}
