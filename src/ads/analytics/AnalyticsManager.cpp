/*
 * Passes each event to Firebase, the attribution service and ThinkingData, and those whose names
 * begin with Game or Notification to the game's own store as well. At startup it also works out
 * retention, login days and streaks from the stored launch times. ThinkingData and the store are
 * started before that, since the counting logs events and properties of its own.
 */
#include "ads/analytics/AnalyticsManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "ads/analytics/AdjustTokens.h"
#include "ads/analytics/CorvexAnalytics.h"
#include "ads/analytics/ThinkingData.h"
#include "ads/config/FirebaseManager.h"
#include "core/player/UserDataManager.h"
#include "core/services/AnalyticsUserProperties.h"
#include "core/startup/Managers.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/system/Device.h"
#include "platform/vendor/Attribution.h"
#include "platform/vendor/VendorValues.h"

namespace Velmora {

using namespace Platform;

void AnalyticsManager::Startup()
{
    Log::Info("AnalyticsManager starting...");
    ThinkingData::Start();
    CorvexAnalytics::Initialize();
    TrackUserLaunchTime();
    SetStatus(ManagerStatus::Started);
}

void AnalyticsManager::OnDestroy()
{
    CorvexAnalytics::Shutdown();
}

void AnalyticsManager::LogEvent(std::string_view name, const EventParameters& parameters)
{
    Log::Info("LogEvent:{}", name);
    try {
        // The order matters when a service throws: those after it do not get this event.
        Managers::Get<FirebaseManager>().LogEvent(name, parameters);
        LogAdjustEvent(name, parameters);
        ThinkingData::LogEvent(name, parameters);
        if (name.starts_with("Game") || name.starts_with("Notification")) {
            CorvexAnalytics::LogEvent(name, parameters);
        }
    } catch (const std::exception&) {
        // A lost event is never worth interrupting the game for.
    }
}

void AnalyticsManager::LogAdjustEvent(std::string_view name, const EventParameters& parameters)
{
    AttributionEvent event{.Token = AdjustTokens::TokenOf(name)};
    if (event.Token.empty()) {
        return;
    }
    for (const auto& [key, value] : parameters) {
        event.CallbackParameters.emplace_back(key, TextOf(value));
    }
    Attribution::Get().TrackEvent(event);
}

void AnalyticsManager::SetUserProperty(std::string_view key, const EventValue& value)
{
    Managers::Get<FirebaseManager>().SetUserProperty(key, value);
    ThinkingData::SetUserProperty(key, value);
}

std::string AnalyticsManager::AdjustId() const
{
    return Attribution::Get().DeviceId();
}

void AnalyticsManager::TrackUserLaunchTime()
{
    UserDataManager& player = Managers::UserData();
    const std::int64_t now = TimeUtils::GetUnixTimestamp();
    // Zero stands for a player who has not been seen before. The version is stored along with the
    // time, so it stays that of the first launch.
    if (player.FirstLaunchTime() == 0) {
        player.SetFirstLaunchTime(static_cast<int>(now));
        player.SetInstallVersion(Product::Version());
    }
    TrackRetention(now - player.FirstLaunchTime());
    if (!TimeUtils::IsToday(player.LastLaunchTime())) {
        CountLoginDay(TimeUtils::IsYesterday(player.LastLaunchTime()));
    }
    // Comes last, because the tests above need the time of the previous launch. Written earlier,
    // it would make each launch look like a second one today.
    player.SetLastLaunchTime(static_cast<int>(now));
}

void AnalyticsManager::TrackRetention(std::int64_t sinceFirstLaunch)
{
    constexpr int LastTrackedDay = 7;

    UserDataManager& player = Managers::UserData();
    // Counts full days since the first launch, not calendar dates: two and a half days give 2, and
    // so Day_2_retention. The stored day keeps a second launch within the same day from reporting
    // it again, and a day without a launch is not made up for later.
    const auto day = static_cast<int>(sinceFirstLaunch / TimeUtils::SecondsPerDay);
    if (day >= 1 && day <= LastTrackedDay && day != player.LastRetentionDay()) {
        LogEvent(fmt::format("Day_{}_retention", day));
        player.SetLastRetentionDay(day);
    }
}

void AnalyticsManager::CountLoginDay(bool continuesStreak)
{
    UserDataManager& player = Managers::UserData();
    // The counts come from a file that anyone can edit, so the greatest one stays rather than wrap to the least.
    player.SetLoginDays(SaturatingAdd(player.LoginDays(), 1));
    // With a streak of 4, a last launch yesterday makes it 5, and an older one starts again at 1.
    player.SetStreakLoginDays(continuesStreak ? SaturatingAdd(player.StreakLoginDays(), 1) : 1);
    if (continuesStreak && player.StreakLoginDays() > player.MaxStreakLoginDays()) {
        player.SetMaxStreakLoginDays(player.StreakLoginDays());
    }
    // Sent only after all three counts are updated, so the services receive the values as stored.
    SetUserProperty(AnalyticsUserProperties::LOGIN_DAYS, player.LoginDays());
    SetUserProperty(AnalyticsUserProperties::STREAK_LOGIN_DAYS, player.StreakLoginDays());
    SetUserProperty(AnalyticsUserProperties::MAX_STREAK_LOGIN_DAYS, player.MaxStreakLoginDays());
}

}  // namespace Velmora
