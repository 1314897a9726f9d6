/*
 * Journals analytics events, user properties and user ids, and keeps no state of its own. The two
 * requests with a callback are answered through the main thread, after the call has returned.
 * Crash reports go into the journal under a service name of their own.
 */
#include "standins/analytics/StandInMobileAnalytics.h"

#include "ads/analytics/StatsEventPack.h"
#include "platform/base/Digest.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr std::string_view MobileAnalyticsService = "analytics";

}  // namespace

void StandInMobileAnalytics::CheckDependencies(std::function<void(bool)> callback)
{
    Journal::Record(MobileAnalyticsService, "checkDependencies");
    // The dependencies are always reported as available.
    Workers::Get().PostToMain([callback = std::move(callback)] { callback(true); });
}

void StandInMobileAnalytics::LogEvent(std::string_view name, const NamedValues& parameters)
{
    // The parameters become one object, so the entry's arguments are the event's name followed by
    // that object.
    Journal::Record(MobileAnalyticsService, "logEvent", Json::array({name, ToJsonObject(parameters)}));
}

void StandInMobileAnalytics::SetUserProperty(std::string_view name, std::string_view value)
{
    Journal::Record(MobileAnalyticsService, "setUserProperty", Json::array({name, value}));
}

void StandInMobileAnalytics::SetUserId(std::string_view userId)
{
    Journal::Record(MobileAnalyticsService, "setUserId", Json::array({userId}));
}

void StandInMobileAnalytics::SetCrashReportUserId(std::string_view userId)
{
    Journal::Record("crash-reports", "setUserId", Json::array({userId}));
}

void StandInMobileAnalytics::RequestInstanceId(std::function<void(const std::string&)> callback)
{
    Journal::Record(MobileAnalyticsService, "requestInstanceId");
    // The id depends only on the folder's path, so repeated requests get the same one. The prefix
    // sets it apart from the push token, which hashes the same path behind another word.
    const std::string id = Digest::Md5("analytics " + Folders::Get().Data().string());
    Workers::Get().PostToMain([callback = std::move(callback), id] { callback(id); });
}

}  // namespace Velmora
