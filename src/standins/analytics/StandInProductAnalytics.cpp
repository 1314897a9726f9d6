/*
 * Turns each analytics call into one journal entry under a shared service name, with the arguments
 * packed into a JSON array. Start is the only call that changes the object, and no other method
 * here checks the flag it sets, so events tracked before it are journalled as well. The two id
 * getters leave no entry: they answer from the settings and the data folder.
 */
#include "standins/analytics/StandInProductAnalytics.h"

#include "ads/analytics/StatsEventPack.h"
#include "platform/base/Digest.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Settings.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr std::string_view ProductAnalyticsService = "product-analytics";

}  // namespace

void StandInProductAnalytics::Start(const ProductAnalyticsConfig& config)
{
    _isStarted = true;
    Journal::Record(ProductAnalyticsService, "start",
                    Json::array({config.IsDebugMode ? "debug" : "normal", config.IsLogEnabled}));
}

void StandInProductAnalytics::EnableAutoTrack(int events)
{
    Journal::Record(ProductAnalyticsService, "enableAutoTrack", Json::array({events}));
}

void StandInProductAnalytics::Track(std::string_view eventName, const NamedValues& properties)
{
    Journal::Record(ProductAnalyticsService, "track", Json::array({eventName, ToJsonObject(properties)}));
}

void StandInProductAnalytics::SetUserProperties(const NamedValues& properties)
{
    Journal::Record(ProductAnalyticsService, "setUserProperties", Json::array({ToJsonObject(properties)}));
}

void StandInProductAnalytics::SetSuperProperties(const NamedValues& properties)
{
    Journal::Record(ProductAnalyticsService, "setSuperProperties", Json::array({ToJsonObject(properties)}));
}

std::string StandInProductAnalytics::AppId() const
{
    return Settings::Get().ProductAnalyticsAppId;
}

std::string StandInProductAnalytics::DistinctId() const
{
    // The id is recomputed on each call instead of being stored, and stays the same for as long as
    // the folder's path does.
    return Digest::Md5("product analytics " + Folders::Get().Data().string());
}

}  // namespace Velmora
