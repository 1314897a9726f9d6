// Start-up, and the progress on its way to and from the synchronised document.
#include "city/BuildManager.h"

#include "Script/Utils/Addressable/CachedLabelPathsMgr.h"
#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "city/progress/LegacyCityFile.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "engine/base/Time.h"
#include "platform/base/Json.h"

namespace Velmora {

using namespace SyncUserDataKeys;

namespace {

/// Seconds after which the start-up stops the frame to get the city's list of assets.
constexpr float MaxPathsWait = 5;

CoinProgress ReadSavedProgress()
{
    CoinProgress progress;
    if (const Json* saved = Managers::SyncData().GetDictionary(BUILDING)) {
        // An id equal to the city count is kept, and means that the last city is finished. With 25
        // cities, 25 stays 25 and 40 becomes 25.
        progress.CityId =
            std::clamp(DictionaryExtension::GetInt(*saved, BUILDING_CITY), 0, BuildManager::GetTotalCityCount());
        for (const int level :
             TextUtils::ParseInts(DictionaryExtension::GetString(*saved, BUILDING_LEVELS).value_or(""))) {
            // A negative level becomes 0 and is not dropped, because the position in the list is
            // the building's id.
            progress.Levels.push_back(std::max(level, 0));
        }
    }
    return progress;
}

}  // namespace

void BuildManager::Startup()
{
    SetStatus(ManagerStatus::Initializing);
    // The table comes first, since the progress below is checked against it. MigrateData goes
    // before LoadBuildData, which reads back what it has saved. Started is set only at the end of
    // LoadCityPaths.
    Table().LoadCityConfig();
    StartRoutine(LoadCityPaths());
    MigrateData();
    LoadBuildData();
    Managers::SyncData().OnDataUpdated.Connect(this, &BuildManager::LoadBuildData);
}

Routine BuildManager::LoadCityPaths()
{
    const float startTime = Time::Now();
    const LocationsHandle paths = Toolkit::CachedLabelPathsMgr::Ins<BuildManager>().AsyncCacheLoadPathsFromLabelKey(
        std::string(Utils::CITY_NAME));
    while (!paths.IsDone() && Time::Now() - startTime <= MaxPathsWait) {
        co_await NextFrame();
    }
    paths.Wait();
    SetStatus(ManagerStatus::Started);
}

void BuildManager::MigrateData()
{
    const std::optional<CoinProgress> legacy = LegacyCityFile::Read();
    if (!legacy) {
        return;
    }
    const CoinProgress saved = ReadSavedProgress();
    // Progress that covers the document is taken over and saved; progress that the document covers
    // needs no copy. Either way the old file is no longer needed. When neither covers the other,
    // the file stays and LoadBuildData goes on with the document.
    if (legacy->Covers(saved)) {
        _progress = *legacy;
        SaveData();
    } else if (!saved.Covers(*legacy)) {
        return;  // Each holds something that the other lacks.
    }
    StartRoutine(DeleteLegacyFileWhenSaved());
}

Routine BuildManager::DeleteLegacyFileWhenSaved()
{
    // Deleting earlier could lose the progress if the game ended before the document was saved.
    while (Managers::SyncData().IsDirty()) {
        co_await NextFrame();
    }
    LegacyCityFile::Delete();
}

void BuildManager::LoadBuildData()
{
    _progress = ReadSavedProgress();
    InitGemBuildingDic();
    CheckCurSceneId();
    MoveToNextCityIfMax();
}

void BuildManager::InitGemBuildingDic()
{
    const Json* saved = Managers::SyncData().GetDictionary(BUILDING_GEM_LEVELS);
    if (!saved) {
        _gemBuildingLevelDic.clear();
        return;
    }
    for (const auto& entry : saved->items()) {
        int& level = _gemBuildingLevelDic[entry.key()];
        // The higher level wins, so a document that lags behind takes no purchase back: 3 in
        // memory and 2 in the document stay 3.
        level = std::max(level, DictionaryExtension::GetInt(*saved, entry.key()));
    }
}

void BuildManager::CheckCurSceneId()
{
    // Unlike MoveToNextCityIfMax, this also steps past the last city; GetSceneId still answers
    // with the last scene then.
    if (IsCityFullOfCoinBuildingMaxLevel(_progress.CityId)) {
        MoveToNextCity();
    }
    SetCurSceneId(GetSceneId(_progress.CityId));
}

void BuildManager::MoveToNextCityIfMax()
{
    // Leaves the last city current. The event is logged before the move, which changes the id.
    if (_progress.CityId + 1 < GetTotalCityCount() && IsCityFullOfCoinBuildingMaxLevel(_progress.CityId)) {
        LogCityMaxBuildingEvent(_progress.CityId);
        MoveToNextCity();
    }
}

void BuildManager::SaveData()
{
    SyncDataManager& sync = Managers::SyncData();
    sync.SetDictionaryIntMember(BUILDING, BUILDING_CITY, _progress.CityId);
    sync.SetDictionaryMember(BUILDING, BUILDING_LEVELS, TextUtils::FormatInts(_progress.Levels));
    for (const auto& [key, level] : _gemBuildingLevelDic) {
        sync.SetDictionaryIntMember(BUILDING_GEM_LEVELS, key, level);
    }
}

void BuildManager::UpgradeBuilding(const BuildData& data)
{
    if (data.IsMaxLevel()) {
        return;
    }
    if (data.IsGemBuilding()) {
        ++_gemBuildingLevelDic[GemKey(data.CityId, data.Id)];
    } else if (data.CityId == _progress.CityId) {
        // Grows the list as far as this building and never shrinks it. A single level 2 and id 3
        // give 2, 0, 0, 0 and then 2, 0, 0, 1.
        _progress.Levels.resize(std::max<std::size_t>(_progress.Levels.size(), data.Id + 1));
        ++_progress.Levels[data.Id];
    }
    // Goes before the save, so that a finished city is stored as the next one with no levels.
    MoveToNextCityIfMax();
    SaveData();
}

std::string BuildManager::GemKey(int cityId, int buildingId)
{
    // City 2 and building 5 give "2,5". This is also the member name in the saved document, so
    // another format would no longer find levels saved before.
    return fmt::format("{},{}", cityId, buildingId);
}

void BuildManager::LogUpgradeBuildEvent(const BuildData& data)
{
    Managers::Analytics().LogEvent("City_upgrade_building",
                                   {{"block", data.CityId}, {"build", data.Id}, {"lv", data.Level()}});
}

void BuildManager::LogCityMaxBuildingEvent(int cityId)
{
    Managers::Analytics().LogEvent("City_finish_block", {{"block", cityId}});
}

}  // namespace Velmora
