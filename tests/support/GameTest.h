// The fixture of tests that need the game's managers.
#pragma once

#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "core/bridge/CallBridge.h"
#include "core/startup/CoreManagers.h"
#include "core/sync/SyncDataManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "standins/StandIns.h"
#include "support/FakeServices.h"
#include "support/InterfaceTest.h"

namespace Velmora {

/// A canvas, the stand-ins, and an empty data folder. Write the save and the preferences first, then `StartManagers`.
/// The server is `Outside().Http`, and offline until the test says otherwise.
class GameTest : public InterfaceTest {
protected:
    static constexpr char ApiUrl[] = "https://game.example/api/";

    GameTest() { Outside().Settings.ApiUrl = ApiUrl; }
    /// While the stand-ins can still answer the destroy hooks.
    ~GameTest() override { World::Get().Clear(); }

    /// The core's managers and `More`, run until they are ready. Fakes fill in for the outside services that `More`
    /// does not supply. A second call is a restart of the game over the same data.
    template <class... More>
    void StartManagers()
    {
        CreateManagers<More...>();
        while (!Managers::IsReady()) {
            RunFrame();
        }
    }

    /// The same, but no frame has run yet.
    template <class... More>
    void CreateManagers()
    {
        StopManagers();
        if (_isPreferencesOnDisk) {
            _filePreferences.emplace(PreferencesFile());
        }
        Managers& managers = Managers::Create();
        AddCoreManagers(managers);
        (managers.Add<More>(), ...);
        FillIn<IAnalytics, FakeAnalytics>(managers);
        FillIn<IRemoteConfig, FakeRemoteConfig>(managers);
        FillIn<IAdRules, FakeAds>(managers);
        managers.Start();
    }

    /// As closing the game does.
    void StopManagers()
    {
        if (const Managers* managers = Managers::Find<Managers>()) {
            managers->GetNode().DestroyNow();
            CallBridge::DefaultInstance()->GetNode().DestroyNow();
        }
        Outside().Workers.WaitUntilIdle();
        _filePreferences.reset();
    }

    /// As the process ends: the scenes go, and the managers with the last frame's writes.
    void CloseGame()
    {
        Toolkit::ExtentionHelper::S_DestroyIndestructibleRoot();
        for (Scene* scene : World::Get().Scenes()) {
            if (scene->Name() != TestSceneName) {
                World::Get().RemoveScene(*scene);
            }
        }
        RunFrame();
        StopManagers();
    }

    /// From the next start on, the preferences live in the data folder as the game's do, so that a restart finds only
    /// what reached the disk. Until then they are in memory, where a test may set them.
    void KeepPreferencesOnDisk() { _isPreferencesOnDisk = true; }
    std::filesystem::path PreferencesFile() { return Outside().Data.Path() / "prefs.json"; }
    /// The preferences file and its backup, as a new player has neither.
    void RemovePreferences()
    {
        for (const char* name : {"prefs.json", "prefs.json.bak"}) {
            ASSERT_FALSE(Platform::Files::Remove(Outside().Data.Path() / name));
        }
    }

    void RunUntil(const std::function<bool()>& condition)
    {
        for (int frame = 0; !condition(); ++frame) {
            if (frame * FrameLength > 20) {
                throw std::runtime_error("the awaited moment never came");
            }
            RunFrame();
        }
    }

    std::filesystem::path SaveFile() { return Outside().Data.Path() / "sync_data"; }
    void WriteSave(std::string_view json) { ASSERT_FALSE(Platform::Files::Write(SaveFile(), json)); }

    static UserDataManager& Player() { return Managers::UserData(); }
    static FakeAnalytics& Analytics() { return Managers::Get<FakeAnalytics>(); }
    static FakeRemoteConfig& RemoteConfig() { return Managers::Get<FakeRemoteConfig>(); }
    static FakeAds& Ads() { return Managers::Get<FakeAds>(); }
    StandIns& Vendors() { return _standIns; }

    /// The analytics events that begin so.
    static std::vector<std::string> EventsOf(std::string_view prefix)
    {
        std::vector<std::string> events = Analytics().Events;
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

private:
    template <class Role, class Fake>
    static void FillIn(Managers& managers)
    {
        if (!Managers::Find<Role>()) {
            managers.Add<Fake>();
        }
    }

    StandIns _standIns;
    bool _isPreferencesOnDisk = false;
    std::optional<Platform::Preferences> _filePreferences;
};

}  // namespace Velmora
