/*
 * Puts one readiness flag in front of the analytics, remote configuration and messaging services.
 * Startup asks for a dependency check; when it succeeds, _isReady is set and PerformAfterReady
 * starts the fetch, sends what was held back and asks for the instance id. Until then events wait
 * in a list, the user id in one text and each property in a polling routine of its own, while the
 * remote getters give an empty text, 0 or false. The end of the fetch, push tokens and the
 * instance id arrive through callbacks.
 */
#include "ads/config/FirebaseManager.h"

#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Values/StringConvertTo.h"
#include "ads/analytics/ThinkingData.h"
#include "ads/config/RemoteConfigDefaults.h"
#include "core/links/PushManager.h"
#include "core/services/AnalyticsUserProperties.h"
#include "core/startup/Managers.h"
#include "platform/base/Log.h"
#include "platform/vendor/Messaging.h"
#include "platform/vendor/MobileAnalytics.h"
#include "platform/vendor/RemoteValues.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr std::chrono::hours MinimumFetchInterval{1};
constexpr float ReadyPollInterval = 0.5f;

/// 0 unless the whole text is such a number.
template <class Number>
Number NumberOrZero(std::string_view text)
{
    return Toolkit::StringConvertTo<Number>::TryConvertWithType(text).value_or(0);
}

}  // namespace

void FirebaseManager::Startup()
{
    MobileAnalytics::Get().CheckDependencies(Guard(&FirebaseManager::OnDependenciesChecked));
    // So 12.37 is reported as "12.3" and 25.7 as "25.0".
    AddDoublePropertyPrecision(std::string(AnalyticsUserProperties::AD_LTV), 1, {{0, 0.1}, {20, 1}});
    SetStatus(ManagerStatus::Started);
}

void FirebaseManager::OnDependenciesChecked(bool isAvailable)
{
    if (isAvailable) {
        // Set before the hand-over: LogEvent and SetUserId look at this flag, and would otherwise
        // put the held events and id back to wait.
        _isReady = true;
        PerformAfterReady();
    }
}

void FirebaseManager::PerformAfterReady()
{
    FetchRemoteConfigs();
    LogPendingEvents();
    SetupFirebaseMessaging();
    MobileAnalytics::Get().RequestInstanceId(Guard(&FirebaseManager::OnInstanceIdFetched));
    if (!_pendingUserId.empty()) {
        SetUserId(std::exchange(_pendingUserId, {}));
    }
}

void FirebaseManager::FetchRemoteConfigs()
{
    RemoteValues& remote = RemoteValues::Get();
    remote.SetDefaults(RemoteConfigKeys::GetDefaultValues());
    remote.SetMinimumFetchInterval(MinimumFetchInterval);
    remote.FetchAndActivate(Guard(&FirebaseManager::OnFetchEnded));
}

void FirebaseManager::OnFetchEnded()
{
    // Set before the signal, so that a listener that asks IsRemoteConfigReady gets true.
    _isRemoteConfigReady = true;
    RemoteConfigFetched.Emit();
}

void FirebaseManager::LogPendingEvents()
{
    try {
        // The member is emptied before the loop, so an event queued meanwhile cannot change the
        // list being walked. An exception drops the events after it, but the rest of
        // PerformAfterReady still runs.
        for (const PendingEvent& event : std::exchange(_pendingEvents, {})) {
            LogEvent(event.Name, event.Parameters);
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to log event:{}", error.what());
    }
}

void FirebaseManager::SetupFirebaseMessaging()
{
    Messaging::Get().SetTokenRegistrationOnInit(true);
    Messaging::Get().SetListeners(Guard(&FirebaseManager::OnTokenReceived), Guard(&FirebaseManager::OnMessageReceived));
}

void FirebaseManager::OnTokenReceived(const std::string& token)
{
    Managers::Push().OnFirebaseMessageTokenReceived(token);
}

void FirebaseManager::OnMessageReceived(const MessageData& data)
{
    Managers::Push().HandleNotification(data);
}

void FirebaseManager::OnInstanceIdFetched(const std::string& id)
{
    // Stored first, so that the push manager can read it through AnalyticsInstanceId when it is
    // told below.
    _analyticsInstanceId = id;
    // Each of the two analytics services learns what the other calls this player.
    ThinkingData::SetUserProperty("fir_instance_id", id);
    MobileAnalytics::Get().SetUserProperty("ta_user_id", ThinkingData::GetDistinctId());
    Managers::Push().OnFirebaseAnalyticsIdFetched();
}

int FirebaseManager::GetIntRemoteConfig(std::string_view key) const
{
    // A value beyond 32 bits reads as one that does not convert, rather than as its low 32 bits.
    return NumberOrZero<int>(GetStringRemoteConfig(key));
}

double FirebaseManager::GetDoubleRemoteConfig(std::string_view key) const
{
    return NumberOrZero<double>(GetStringRemoteConfig(key));
}

std::string FirebaseManager::GetStringRemoteConfig(std::string_view key) const
{
    return _isReady ? RemoteValues::Get().GetValue(key) : std::string();
}

bool FirebaseManager::GetBooleanRemoteConfig(std::string_view key) const
{
    // So "True" and "1" are true, while "yes" and an empty text are false.
    const std::string text = TextUtils::ToLower(GetStringRemoteConfig(key));
    return text == "true" || text == "1";
}

void FirebaseManager::LogEvent(std::string_view name, const EventParameters& parameters)
{
    if (_isReady) {
        MobileAnalytics::Get().LogEvent(name, parameters);
    } else {
        _pendingEvents.push_back({std::string(name), parameters});
    }
}

void FirebaseManager::SetUserProperty(std::string_view name, const EventValue& value)
{
    // The text is made now, so a precision added later does not change a property that is already
    // waiting. The name is copied, as the routine may outlive the text that the caller's view
    // points to.
    StartRoutine(SetUserPropertyAfterReady(std::string(name), PropertyText(name, value)));
}

std::string FirebaseManager::PropertyText(std::string_view name, const EventValue& value) const
{
    const double* fraction = std::get_if<double>(&value);
    if (!fraction) {
        return TextOf(value);
    }
    const auto rule = _doublePrecisions.find(name);
    return (rule == _doublePrecisions.end() ? DoublePrecision() : rule->second).Format(*fraction);
}

Routine FirebaseManager::SetUserPropertyAfterReady(std::string name, std::string value)
{
    // Each waiting property polls by itself, and goes on for as long as the service is not ready.
    while (!_isReady) {
        co_await Seconds(ReadyPollInterval);
    }
    MobileAnalytics::Get().SetUserProperty(name, value);
}

void FirebaseManager::SetUserId(std::string_view userId)
{
    if (_isReady) {
        MobileAnalytics::Get().SetUserId(userId);
        MobileAnalytics::Get().SetCrashReportUserId(userId);
    } else {
        // A later id replaces an earlier one that is still waiting.
        _pendingUserId = userId;
    }
}

void FirebaseManager::AddDoublePropertyPrecision(std::string name, int decimals,
                                                 std::vector<Precision<double>> precisions)
{
    // A second rule for the same name replaces the first.
    _doublePrecisions.insert_or_assign(std::move(name), DoublePrecision{std::move(precisions), decimals});
}

}  // namespace Velmora
