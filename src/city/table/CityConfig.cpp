/*
 * Turns the JSON of the city table into cities and their buildings, and answers the counts and
 * lookups made on them. Reading a city reads its building list, which calls the building's own
 * reader for each entry. The counts are worked out from the lists on every call, so nothing has to
 * be kept in step.
 */
#include "city/table/CityConfig.h"

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"
#include "Script/Utils/Values/EnumExtention.h"
#include "engine/base/Asset.h"
#include "platform/base/Json.h"

#include <numeric>

namespace Velmora {

using namespace Toolkit;

namespace {

template <class E>
E ReadEnum(const Json& record, const std::string& key)
{
    // A missing key counts as the number 0, so a building without a "CostType" costs coins and one
    // without a "Type" is an Apartment.
    const Json written = record.value(key, Json(0));
    const std::optional<E> value = written.is_string() ? EnumExtention::GetEnumVal<E>(written.get<std::string>())
                                                       : EnumExtention::GetEnumVal<E>(written.get<int>());
    return value ? *value : throw ContentError(fmt::format("{} is no building's {}", written.dump(), key));
}

}  // namespace

std::string BuildSetting::GetBuildResourceName() const
{
    // The name follows the enumerator's spelling, so renaming an enumerator changes which picture
    // is asked for.
    return EnumExtention::GetEnumStringToLower(Type);
}

const BuildSetting* CityConfig::GetBuildSetting(int buildingIndex) const
{
    return ExtentionHelper::IsValidIndex(UnlockSetting, buildingIndex) ? &UnlockSetting[buildingIndex] : nullptr;
}

int CityConfig::GetTotalCoinBuildingCount() const
{
    return static_cast<int>(std::ranges::count_if(UnlockSetting, &BuildSetting::IsCostCoin));
}

int CityConfig::GetTotalUpgradeCount() const
{
    // Upgrades are counted as prices: buildings with 3 and 2 prices give 5.
    return std::accumulate(UnlockSetting.begin(), UnlockSetting.end(), 0,
                           [](int sum, const BuildSetting& building) { return sum + building.GetMaxLevel(); });
}

void from_json(const Json& json, BuildSetting& building)
{
    // Throws when the list is absent, whereas a missing reward is simply 0.
    json.at("UpgradePrices").get_to(building.UpgradePrices);
    building.Type = ReadEnum<BuildingType>(json, "Type");
    building.CostType = ReadEnum<BuildCostType>(json, "CostType");
    building.Reward = json.value("Reward", 0);
}

void from_json(const Json& json, CityConfig& city)
{
    city.CityId = json.value("CityId", 0);
    city.CoinRewards = json.value("CoinRewards", 0);
    city.GemRewards = json.value("GemRewards", 0);
    json.at("UnlockSetting").get_to(city.UnlockSetting);
}

}  // namespace Velmora
