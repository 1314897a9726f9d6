// One city of the city table: its buildings, and what finishing it pays.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "city/table/BuildSetting.h"

namespace Velmora {

struct CityConfig {
    /// As the file gives it. A city's id is its place in the table, whatever this says.
    int CityId = 0;
    int CoinRewards = 0;
    /// Paid only for the last city of a scene.
    int GemRewards = 0;
    /// A building's id is its place in this list.
    std::vector<BuildSetting> UnlockSetting;

    /// Null outside the list.
    const BuildSetting* GetBuildSetting(int buildingIndex) const;
    int GetTotalBuildingCount() const { return static_cast<int>(UnlockSetting.size()); }
    int GetTotalCoinBuildingCount() const;
    /// Of coin and gem buildings alike.
    int GetTotalUpgradeCount() const;
};

/// An enumeration is written as its name or its number. Only the two lists must be present.
void from_json(const Json& json, BuildSetting& building);
void from_json(const Json& json, CityConfig& city);

}  // namespace Velmora
