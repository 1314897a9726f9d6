/*
 * Creates the registry, brings its managers up and clears their entries at the end. `Start`
 * launches two routines that race for the ready flag: one loads the bundles, starts the managers
 * and waits for all of them, the other limits that wait.
 */
#include "core/startup/Managers.h"

#include "Script/Utils/Lifetime/Startup.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/bridge/CallBridge.h"
#include "core/scenes/Utils.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "platform/vendor/Attribution.h"

namespace Velmora {

namespace {

void InitAttribution()
{
    Platform::Attribution::Get().Start({.AppToken = Platform::Settings::Get().AttributionAppToken,
                                        .IsProduction = true,
                                        .IsLogSuppressed = true,
                                        .UrlStrategy = "india"});
}

}  // namespace

Managers& Managers::Create()
{
    Node& node = Node::Create("Managers");
    node.KeepAcrossScenes();
    return node.Add<Managers>();
}

void Managers::OnCreate()
{
    // The registry enters itself like a manager, which is what makes `Instance()` work.
    Enter<Managers>(*this);
    IsFirstEnterGame = true;

    CallBridge::Initialize();
    Toolkit::InitStatics();
    InitAttribution();
}

void Managers::OnDestroy()
{
    s_isReady = false;
    // The entries are static and would outlive this object; once cleared, `Find` gives null.
    for (const auto erase : _erasers) {
        erase();
    }
    // The bundles hold textures and meshes, which must go before the engine does.
    AssetBundleHelper::Clean();
}

void Managers::Start()
{
    StartRoutine(StartupManagers());
    StartRoutine(ForceReady());
}

void Managers::S_Destroy()
{
    s_isReady = false;
    // Clears only the lookup entries. The components stay on the node, but `Get` must not be
    // called for these roles afterwards.
    Erase<NetworkManager, AccountManager, IAnalytics, UpdateManager, IRemoteConfig, UserDataManager,
          LocalizationManager>();
}

Routine Managers::StartupManagers()
{
    const std::vector<std::string_view> bundles{Utils::COMMONAB_NAME, Utils::CARS_NAME};
    co_await AssetBundleHelper::LoadAsync(bundles);

    StartEachManager();
    co_await NextFrame();

    const int total = static_cast<int>(_startSequence.size());
    int started = 0;
    while (started != total) {
        // Keeps the old count while storing the new one, so a step from 3 to 5 is logged once and
        // a frame without progress not at all.
        const int before = std::exchange(started, CountStarted());
        if (started > before) {
            Log::Info("Progress: {}/{}", started, total);
        }
        co_await NextFrame();
    }
    s_isReady = true;
    Log::Info("All managers started up");
}

Routine Managers::ForceReady()
{
    // If the bundles take 8 seconds, the 5 are long over, and the flag waits for the `Startup`
    // calls.
    co_await Seconds(MAX_WAIT_TIME);
    // The game can do without a slow manager, but not before the player's data has even been loaded.
    while (!_didCallStartup) {
        co_await NextFrame();
    }
    s_isReady = true;
}

void Managers::StartEachManager()
{
    // The map is sorted by place: localization is 0, the network 1, and a type outside the list
    // comes last. Catching inside the loop lets the others start when one throws.
    for (const auto& [place, manager] : _startSequence) {
        try {
            manager->Startup();
        } catch (const std::exception& error) {
            Log::Error("A manager failed to start: {}", error.what());
        }
    }
    _didCallStartup = true;
}

int Managers::CountStarted() const
{
    const auto isStarted = [](const auto& entry) { return entry.second->Status() == ManagerStatus::Started; };
    return static_cast<int>(std::ranges::count_if(_startSequence, isStarted));
}

}  // namespace Velmora
