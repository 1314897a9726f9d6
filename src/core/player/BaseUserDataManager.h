// The settings and counters that stay on this device, over the preferences store.
#pragma once

#include "core/player/UserDataKeys.h"
#include "core/startup/IGameManager.h"

#include <optional>
#include <string>

namespace Velmora {

/// The player's answer about personalised ads. The numbers are stored.
enum class GDPRStatus { Unknown, Accepted, Rejected };

/// Nothing is cached: every read goes to the store.
class BaseUserDataManager : public GameManager {
public:
    static int GetInt(std::string_view key, int fallback);
    static void SetInt(std::string_view key, int value);
    static bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    static std::optional<std::string> GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static void SetString(std::string_view key, std::string_view value);

    bool IsSoundOn() const { return IsSwitchOn(UserDataKeys::Sound); }
    /// Turning it off stops what is playing.
    void SetIsSoundOn(bool isOn);
    bool IsMusicOn() const { return IsSwitchOn(UserDataKeys::Music); }
    void SetIsMusicOn(bool isOn);
    bool IsVibrate() const { return IsSwitchOn(UserDataKeys::Vibrate); }
    /// Turning it on vibrates once.
    void SetIsVibrate(bool isOn);
    bool RateUsEnabled() const { return IsSwitchOn(UserDataKeys::RateUsEnabled); }
    void SetRateUsEnabled(bool isOn) { SetBool(UserDataKeys::RateUsEnabled, isOn); }

    /// This game does not ask before the first start, whatever is stored.
    bool IsAcceptPrivacy() const { return true; }
    void SetIsAcceptPrivacy(bool value) { SetBool(UserDataKeys::AcceptPrivacy, value); }
    GDPRStatus GdprStatus() const { return static_cast<GDPRStatus>(GetInt(UserDataKeys::GdprStatus, 0)); }
    void SetGdprStatus(GDPRStatus status) { SetInt(UserDataKeys::GdprStatus, static_cast<int>(status)); }
    /// What the ads shown to this player have earned.
    double AdLTV() const;

    bool IsClaimedFollowFBReward() const { return GetBool(UserDataKeys::IsClaimedFollowFBReward, false); }
    void SetIsClaimedFollowFBReward(bool value) { SetBool(UserDataKeys::IsClaimedFollowFBReward, value); }
    bool DidAskFollowFacebook() const { return GetBool(UserDataKeys::DidAskFollowFacebook, false); }
    void SetDidAskFollowFacebook(bool value) { SetBool(UserDataKeys::DidAskFollowFacebook, value); }

    // Kept by the launch tracking of analytics. Times are Unix seconds.
    int FirstLaunchTime() const { return GetInt(UserDataKeys::FirstLaunchTime, 0); }
    void SetFirstLaunchTime(int time) { SetInt(UserDataKeys::FirstLaunchTime, time); }
    int LastLaunchTime() const { return GetInt(UserDataKeys::LastLaunchTime, 0); }
    void SetLastLaunchTime(int time) { SetInt(UserDataKeys::LastLaunchTime, time); }
    int LastRetentionDay() const { return GetInt(UserDataKeys::LastRetentionDay, 0); }
    void SetLastRetentionDay(int day) { SetInt(UserDataKeys::LastRetentionDay, day); }
    int LoginDays() const { return GetInt(UserDataKeys::LoginDays, 0); }
    void SetLoginDays(int days) { SetInt(UserDataKeys::LoginDays, days); }
    int StreakLoginDays() const { return GetInt(UserDataKeys::StreakLoginDays, 0); }
    void SetStreakLoginDays(int days) { SetInt(UserDataKeys::StreakLoginDays, days); }
    int MaxStreakLoginDays() const { return GetInt(UserDataKeys::MaxStreakLoginDays, 0); }
    void SetMaxStreakLoginDays(int days) { SetInt(UserDataKeys::MaxStreakLoginDays, days); }
    std::optional<std::string> InstallVersion() const { return GetString(UserDataKeys::InstallVersion); }
    void SetInstallVersion(std::string_view version) { SetString(UserDataKeys::InstallVersion, version); }
    std::string LastLoginVersion() const { return GetString(UserDataKeys::LastLoginVersion, FirstVersion); }
    void SetLastLoginVersion(std::string_view version) { SetString(UserDataKeys::LastLoginVersion, version); }

    /// Forgets what belongs to the player rather than the device. The consent answer stays.
    virtual void ResetAfterSignOut();
    void DeleteAll();

protected:
    static constexpr std::string_view FirstVersion = "1.0.0";

    static void DeleteKeys(std::initializer_list<std::string_view> keys);

private:
    static bool IsSwitchOn(std::string_view key) { return GetInt(key, 1) == 1; }
};

}  // namespace Velmora
