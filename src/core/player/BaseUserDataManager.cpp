/*
 * Reads and writes the device's settings through the preferences store. The sound, music and
 * vibration setters store the switch first and then act on the manager concerned. Two methods
 * clear data: one removes a fixed list of keys at sign-out, the other empties the whole store.
 */
#include "core/player/BaseUserDataManager.h"

#include "core/audio/AudioManager.h"
#include "core/audio/VibrationManager.h"
#include "core/services/IAdRules.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

using Platform::Preferences;

int BaseUserDataManager::GetInt(std::string_view key, int fallback)
{
    return Preferences::Get().GetInt(key, fallback);
}

void BaseUserDataManager::SetInt(std::string_view key, int value)
{
    Preferences::Get().SetInt(key, value);
}

std::optional<std::string> BaseUserDataManager::GetString(std::string_view key)
{
    return Preferences::Get().FindString(key);
}

std::string BaseUserDataManager::GetString(std::string_view key, std::string_view fallback)
{
    return Preferences::Get().GetString(key, fallback);
}

void BaseUserDataManager::SetString(std::string_view key, std::string_view value)
{
    Preferences::Get().SetString(key, value);
}

void BaseUserDataManager::DeleteKeys(std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        Preferences::Get().Delete(key);
    }
}

void BaseUserDataManager::SetIsSoundOn(bool isOn)
{
    SetBool(UserDataKeys::Sound, isOn);
    // Switching on only stores the setting; nothing is started here.
    if (!isOn) {
        Managers::Audio().StopAllAudio();
    }
}

void BaseUserDataManager::SetIsMusicOn(bool isOn)
{
    SetBool(UserDataKeys::Music, isOn);
    if (!isOn) {
        Managers::Audio().StopMusic();
    }
}

void BaseUserDataManager::SetIsVibrate(bool isOn)
{
    SetBool(UserDataKeys::Vibrate, isOn);
    Managers::Vibration().PlayVibration();
}

double BaseUserDataManager::AdLTV() const
{
    return Managers::Ads().GetLtAdValue();
}

void BaseUserDataManager::ResetAfterSignOut()
{
    namespace Keys = UserDataKeys;
    // Once deleted, the three switches read as on again and the launch counters as 0. Keys not
    // listed, such as the install version, survive.
    DeleteKeys({Keys::FirstLaunchTime, Keys::LastLaunchTime, Keys::LastRetentionDay, Keys::LoginDays,
                Keys::StreakLoginDays, Keys::MaxStreakLoginDays, Keys::Sound, Keys::Music, Keys::Vibrate});
    // Has to follow the deletion, which would otherwise wipe the launch data that this call
    // records.
    Managers::Analytics().TrackUserLaunchTime();
}

void BaseUserDataManager::DeleteAll()
{
    Preferences::Get().DeleteAll();
    // Written after the wipe, which would erase it, and flushed so that both reach the disk
    // together.
    SetIsAcceptPrivacy(true);
    Preferences::Get().Flush();
}

}  // namespace Velmora
