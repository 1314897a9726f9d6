// Keeps the player's progress in the city, answers its rules, and makes every trip into and between its scenes.
#pragma once

#include "city/progress/BuildData.h"
#include "city/progress/CoinProgress.h"
#include "city/table/CityConfigData.h"
#include "core/services/ICityService.h"
#include "core/startup/Managers.h"
#include "engine/assets/Scenes.h"

#include <array>
#include <map>

namespace Velmora {

/// The player builds one city at a time. A scene is a landscape that holds several cities.
class BuildManager final : public GameManager, public ICityService {
public:
    using SceneCallback = SceneHandle::Callback;

    static constexpr std::string_view UI_PATH_BUILD_TRANSITION_OUT = "City/Prefab/SwitchCityScenePanel.prefab";
    static constexpr std::string_view UI_PATH_BUILD_TRANSITION_IN = UI_PATH_BUILD_TRANSITION_OUT;

    /// A scene has come in, and the screen is still covered. A listener that cannot show it throws `ContentError`.
    Signal<const SceneHandle&> OnCitySceneLoaded;

    void Startup() override;

    // The table.

    static const std::vector<CityConfig>& CityConfigs() { return Table().CityConfigs(); }
    static int GetTotalCityCount() { return Table().GetTotalCityCount(); }
    static const CityConfig* GetCityConfigById(int id) { return Table().GetCityConfigById(id); }
    static const BuildSetting* GetBuildSetting(int cityId, int buildingId)
    {
        return Table().GetBuildSetting(cityId, buildingId);
    }
    static BuildData CreateBuildingData(int cityId, int buildingId) { return {cityId, buildingId}; }

    // Progress.

    void LoadBuildData();
    void SaveData();
    /// By one level. The caller has paid.
    void UpgradeBuilding(const BuildData& data);

    static void LogUpgradeBuildEvent(const BuildData& data);
    static void LogCityMaxBuildingEvent(int cityId);

    // Rules.

    int GetCurrentCityId() const { return _progress.CityId; }
    int CurrentCityId() const override { return GetCurrentCityId(); }
    int GetBuildingLevel(int cityId, int buildingId) const;
    int GetMaxLevelCoinBuildingCount(int cityId) const;
    /// Whether the city is finished.
    bool IsCityFullOfCoinBuildingMaxLevel(int cityId) const;
    /// Whether the player has the money for an upgrade in the current city, be the building locked or not.
    bool IsAnyBuildingCanUpgrade() const;
    /// False until the first purchase, which the tutorial leads to.
    bool IsHavingBuildingInFirstCity() const;
    /// A group of buildings has opened, and nothing of it is bought yet.
    bool IsCurCityBuildingGroupBuildJustStart() const;

    // Counts for analytics and feedback, in which an earlier city counts whole.

    int GetUnlockCoinBuildingCount(int cityId) const;
    int GetTotalUnlockBuildingCount() const;
    int GetAllUpgradeCount() const override;

    // Scenes.

    static constexpr int GetSceneCount() { return static_cast<int>(CitiesCountsInScene.size()); }
    /// A city past the end belongs to the last scene.
    static int GetSceneId(int cityId);
    static std::vector<const CityConfig*> GetCityConfigsOf(int sceneId);
    static bool IsLastCityInCurScene(int cityId);
    bool IsSceneCompleted(int sceneIndex) const;

    /// The furthest scene that the player has opened.
    int CurSceneId() const { return _curSceneId; }
    void SetCurSceneId(int sceneId) { _curSceneId = std::clamp(sceneId, 0, GetSceneCount() - 1); }
    /// The scene on the screen, from the moment a trip to it begins.
    int DisPlaySceneId() const { return _displaySceneId; }
    void SetDisPlaySceneId(int sceneId) { _displaySceneId = sceneId; }

    // Trips. Each calls back while the screen is still covered; the callback may be empty. A trip whose scene cannot be
    // shown ends at the puzzle.

    /// What a button that leads from the puzzle to the city does.
    void EnterCity();
    void StartCo_AsyncGoToCityScene(std::function<void()> callback) override;
    void StartCo_AsyncSwitchToCityAdditiveScene(int index, SceneCallback callback, bool showOutUI);
    /// Runs one of the routines below, which outlive the scenes that they replace, instead of any that still runs.
    void StartTrip(Routine trip);

    Routine AsyncGoToCityScene(SceneCallback callback);
    Routine AsyncSwitchToCityAdditiveScene(int index, SceneCallback callback, bool showOutUI);
    /// These two go round from the last scene to the first.
    Routine AsyncSwitchToCityAdditiveScene_Next(SceneCallback callback);
    Routine AsyncSwitchToCityAdditiveScene_Previous(SceneCallback callback);

    static SceneHandle AsyncLoadCityAdditiveSceneByIndex(int index, Activation activation, SceneCallback callback = {});
    static SceneHandle AsyncLoadCityAdditiveScene_Sole(const std::string& address, Activation activation,
                                                       SceneCallback callback = {});
    static SceneHandle AsyncLoadCityScene(std::string_view name, SceneMode mode, Activation activation,
                                          bool isAllowSameSceneLoad, SceneCallback callback = {});

private:
    static constexpr std::array CitiesCountsInScene{6, 6, 6, 7};

    static CityConfigData& Table() { return CityConfigData::Ins(); }
    static std::string GemKey(int cityId, int buildingId);
    /// Also for the scene after the last.
    static int FirstCityOf(int sceneId);

    Routine LoadCityPaths();
    void MigrateData();
    Routine DeleteLegacyFileWhenSaved();
    void InitGemBuildingDic();
    void CheckCurSceneId();
    void MoveToNextCityIfMax();
    void MoveToNextCity() { _progress = {_progress.CityId + 1, {}}; }

    /// False when the scene is not there, or cannot be shown.
    bool PresentScene(const SceneHandle& load);
    Routine ReturnToPuzzle(std::string missingScene);

    CoinProgress _progress;
    /// Of every gem building that has a level, in any city.
    std::map<std::string, int> _gemBuildingLevelDic;
    int _curSceneId = 0;
    int _displaySceneId = 0;
    RoutineHandle _trip;
};

}  // namespace Velmora
