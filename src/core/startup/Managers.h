// The registry through which every part of the game reaches the managers, and which starts them.
#pragma once

#include "core/startup/IGameManager.h"
#include "engine/scene/Node.h"

#include <array>
#include <map>
#include <type_traits>
#include <vector>

namespace Velmora {

class AccountManager;
class AudioManager;
class BuildManager;
class DeeplinkManager;
class IAdRules;
class IAnalytics;
class ICityService;
class ILevelSequence;
class IRemoteConfig;
class ISkinService;
class LocalizationManager;
class NetworkManager;
class PushManager;
class PuzzleStore;
class SkinManager;
class SyncDataManager;
class UpdateManager;
class UserDataManager;
class VibrationManager;

/// It knows the managers by name only, so a caller includes the header of the one it uses. Routines that must outlive
/// a scene run on `Instance()`.
class Managers final : public Component {
public:
    /// Seconds after which the game goes ahead without the managers that have not started.
    static constexpr float MAX_WAIT_TIME = 5;

    /// True until the first level of this run has been set up.
    static inline bool IsFirstEnterGame = true;

    /// Makes the empty registry. `Add` the managers, then `Start` it.
    static Managers& Create();

    /// The order of these calls does not matter: a manager's type gives its place in the start order.
    template <class Manager>
    Manager& Add()
    {
        Manager& manager = GetNode().Add<Manager>();
        EnterAs<Manager, ISkinService, ICityService, ILevelSequence>(manager);
        const int place =
            EnterAs<LocalizationManager, NetworkManager, AccountManager, IAnalytics, UpdateManager, IRemoteConfig,
                    SyncDataManager, UserDataManager, VibrationManager, DeeplinkManager, PushManager,
                    Velmora::PuzzleStore, AudioManager, IAdRules, SkinManager, BuildManager>(manager);
        _startSequence.emplace(place, &manager);
        return manager;
    }

    /// Loads the common bundles, then starts every manager.
    void Start();

    static Managers& Instance() { return Get<Managers>(); }
    /// Every manager has started, or has had its time to.
    static bool IsReady() { return s_isReady; }
    static constexpr bool IsEditor() { return false; }
    /// Takes back the ready flag, and forgets the managers that deal with the player and the servers.
    static void S_Destroy();

    static LocalizationManager& Localization() { return Get<LocalizationManager>(); }
    static NetworkManager& Network() { return Get<NetworkManager>(); }
    static AccountManager& Account() { return Get<AccountManager>(); }
    static IAnalytics& Analytics() { return Get<IAnalytics>(); }
    static UpdateManager& Updates() { return Get<UpdateManager>(); }
    static IRemoteConfig& Firebase() { return Get<IRemoteConfig>(); }
    static SyncDataManager& SyncData() { return Get<SyncDataManager>(); }
    static UserDataManager& UserData() { return Get<UserDataManager>(); }
    static VibrationManager& Vibration() { return Get<VibrationManager>(); }
    static DeeplinkManager& Deeplink() { return Get<DeeplinkManager>(); }
    static PushManager& Push() { return Get<PushManager>(); }
    static Velmora::PuzzleStore& PuzzleStore() { return Get<Velmora::PuzzleStore>(); }
    static AudioManager& Audio() { return Get<AudioManager>(); }
    static IAdRules& Ads() { return Get<IAdRules>(); }
    static SkinManager& Skin() { return Get<SkinManager>(); }
    static BuildManager& Build() { return Get<BuildManager>(); }

    /// A manager by its own class, or by one of the interfaces above.
    template <class Role>
    static Role& Get()
    {
        assert(s_entry<Role> && "no such manager has been added");
        return *s_entry<Role>;
    }

    /// Null when there is none, as in the destroy hooks that run while the game shuts down.
    template <class Role>
    static Role* Find()
    {
        return s_entry<Role>;
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// Enters the manager under each of the roles that it plays, and gives the index of the first.
    template <class... Roles, class Manager>
    int EnterAs(Manager& manager)
    {
        const std::array plays{Enter<Roles>(manager)...};
        return static_cast<int>(std::find(plays.begin(), plays.end(), true) - plays.begin());
    }

    template <class Role, class Manager>
    bool Enter([[maybe_unused]] Manager& manager)
    {
        if constexpr (std::is_base_of_v<Role, Manager>) {
            s_entry<Role> = &manager;
            _erasers.push_back(&Erase<Role>);
        }
        return std::is_base_of_v<Role, Manager>;
    }

    template <class... Roles>
    static void Erase()
    {
        ((s_entry<Roles> = nullptr), ...);
    }

    Routine StartupManagers();
    Routine ForceReady();
    void StartEachManager();
    int CountStarted() const;

    template <class Role>
    static inline Role* s_entry = nullptr;
    static inline bool s_isReady = false;

    std::multimap<int, IGameManager*> _startSequence;
    std::vector<void (*)()> _erasers;
    bool _didCallStartup = false;
};

}  // namespace Velmora
