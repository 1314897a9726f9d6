// What the progress means: levels, finished cities and the scenes that they lie in.
#include "city/BuildManager.h"

#include <limits>
#include <numeric>
#include <span>

namespace Velmora {

namespace {

/// Counts the ids of a city's buildings that pass a test.
int CountBuildings(int cityId, auto matches)
{
    int count = 0;
    for (int id = 0; id < CityConfigData::Ins().GetTotalBuildingCount(cityId); ++id) {
        count += matches(id) ? 1 : 0;
    }
    return count;
}

int SumOverCitiesBefore(int cityId, int (CityConfig::*count)() const)
{
    // Needs cityId between 0 and the number of cities. The upper end stands for progress past the
    // last city: first() then covers the whole table.
    const std::span cities = std::span(BuildManager::CityConfigs()).first(cityId);
    return std::accumulate(cities.begin(), cities.end(), 0,
                           [count](int sum, const CityConfig& city) { return sum + (city.*count)(); });
}

bool HasLevel(std::span<const int> levels)
{
    return std::ranges::any_of(levels, [](int level) { return level > 0; });
}

}  // namespace

int BuildManager::GetBuildingLevel(int cityId, int buildingId) const
{
    const BuildSetting* setting = GetBuildSetting(cityId, buildingId);
    if (!setting) {
        return 0;
    }
    const int top = setting->GetMaxLevel();
    if (setting->IsCostGem()) {
        return std::min(Toolkit::ExtentionHelper::SafeGetValue(_gemBuildingLevelDic, GemKey(cityId, buildingId)), top);
    }
    // Coin levels are kept for the current city alone. With city 3 current, a coin building of
    // city 2 is at its top level and one of city 4 at 0.
    if (cityId != _progress.CityId) {
        return cityId < _progress.CityId ? top : 0;
    }
    return std::min(_progress.LevelOf(buildingId), top);
}

int BuildManager::GetMaxLevelCoinBuildingCount(int cityId) const
{
    if (cityId > _progress.CityId) {
        return 0;
    }
    return CountBuildings(cityId, [&](int id) {
        const BuildSetting& setting = *GetBuildSetting(cityId, id);
        return setting.IsCostCoin() && GetBuildingLevel(cityId, id) >= setting.GetMaxLevel();
    });
}

bool BuildManager::IsCityFullOfCoinBuildingMaxLevel(int cityId) const
{
    const CityConfig* city = GetCityConfigById(cityId);
    // An id without a table entry gives false. Gem buildings are not in the count, so they do not
    // hold a city back.
    return city && GetMaxLevelCoinBuildingCount(cityId) >= city->GetTotalCoinBuildingCount();
}

bool BuildManager::IsAnyBuildingCanUpgrade() const
{
    const int cityId = _progress.CityId;
    return CountBuildings(cityId, [cityId](int id) { return CreateBuildingData(cityId, id).CanAffordUpgrade(); }) > 0;
}

bool BuildManager::IsHavingBuildingInFirstCity() const
{
    return _progress.CityId > 0 || HasLevel(_progress.Levels);
}

bool BuildManager::IsCurCityBuildingGroupBuildJustStart() const
{
    const std::span levels = _progress.Levels;
    // Suppose groups of 3, a top level of 5 and three finished buildings: levels 5, 5, 5 give
    // true, and 5, 5, 5, 1 give false, because the next group has begun. A new city without levels
    // gives true. The min keeps subspan inside the list.
    const std::size_t finished = GetMaxLevelCoinBuildingCount(_progress.CityId);
    return finished % BuildData::BUILDING_COUNT_EACH_GROUP == 0 &&
           !HasLevel(levels.subspan(std::min(finished, levels.size())));
}

int BuildManager::GetUnlockCoinBuildingCount(int cityId) const
{
    return CountBuildings(cityId, [&](int id) {
        // In an earlier city every id passes, gem buildings included.
        return cityId < _progress.CityId || (cityId == _progress.CityId && _progress.LevelOf(id) > 0);
    });
}

int BuildManager::GetTotalUnlockBuildingCount() const
{
    return SumOverCitiesBefore(_progress.CityId, &CityConfig::GetTotalBuildingCount) +
           GetUnlockCoinBuildingCount(_progress.CityId) + static_cast<int>(_gemBuildingLevelDic.size());
}

int BuildManager::GetAllUpgradeCount() const
{
    // Wide, because a saved level may be any number.
    std::int64_t count = SumOverCitiesBefore(_progress.CityId, &CityConfig::GetTotalUpgradeCount);
    // The 64-bit start value makes accumulate add in 64 bits. Two saved levels of 2000000000 alone
    // make 4000000000, which is returned as 2147483647.
    count = std::accumulate(_progress.Levels.begin(), _progress.Levels.end(), count);
    for (const auto& [key, level] : _gemBuildingLevelDic) {
        count += level;
    }
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

int BuildManager::FirstCityOf(int sceneId)
{
    const auto first = CitiesCountsInScene.begin();
    // With 6, 6, 6 and 7 cities the scenes begin at 0, 6, 12 and 18, and scene 4, after the last,
    // gives 25.
    return std::accumulate(first, first + std::clamp(sceneId, 0, GetSceneCount()), 0);
}

int BuildManager::GetSceneId(int cityId)
{
    int sceneId = 0;
    // City 5 stays in scene 0 and city 6 moves on to scene 1. The first test stops at scene 3, so
    // city 25 lands there too.
    while (sceneId + 1 < GetSceneCount() && cityId >= FirstCityOf(sceneId + 1)) {
        ++sceneId;
    }
    return sceneId;
}

std::vector<const CityConfig*> BuildManager::GetCityConfigsOf(int sceneId)
{
    std::vector<const CityConfig*> cities;
    for (int cityId = FirstCityOf(sceneId); cityId < FirstCityOf(sceneId + 1); ++cityId) {
        cities.push_back(GetCityConfigById(cityId));
    }
    return cities;
}

bool BuildManager::IsLastCityInCurScene(int cityId)
{
    return cityId + 1 == FirstCityOf(GetSceneId(cityId) + 1);
}

bool BuildManager::IsSceneCompleted(int sceneIndex) const
{
    // The scene's last city speaks for all, because cities are finished in order: scene 0 is
    // judged by city 5, which counts as full once city 6 is current.
    return IsCityFullOfCoinBuildingMaxLevel(FirstCityOf(sceneIndex + 1) - 1);
}

}  // namespace Velmora
