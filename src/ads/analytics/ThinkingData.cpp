/*
 * Passes events, user properties and identifiers between the game and the product-analytics
 * service. Start launches the service if there is one. Each other call goes through
 * StartedService, which gives null until the service reports itself started, so what is logged or
 * set before then is dropped, not queued, and the getters return an empty text.
 */
#include "ads/analytics/ThinkingData.h"

#include "platform/vendor/ProductAnalytics.h"

namespace Velmora::ThinkingData {

using Platform::ProductAnalytics;

namespace {

ProductAnalytics* StartedService()
{
    return ProductAnalytics::Exists() && ProductAnalytics::Get().IsStarted() ? &ProductAnalytics::Get() : nullptr;
}

}  // namespace

void Start()
{
    if (ProductAnalytics::Exists()) {
        ProductAnalytics& service = ProductAnalytics::Get();
        service.Start({.IsLogEnabled = false, .IsDebugMode = false});
        service.EnableAutoTrack(ProductAnalytics::AppStart | ProductAnalytics::AppEnd | ProductAnalytics::AppInstall);
    }
}

void LogEvent(std::string_view eventName, const EventParameters& properties)
{
    if (ProductAnalytics* service = StartedService()) {
        service->Track(eventName, properties);
    }
}

void SetUserProperty(std::string_view key, const EventValue& value)
{
    if (ProductAnalytics* service = StartedService()) {
        // One list of a single entry serves both calls: the player's profile, and the properties
        // sent with later events.
        const EventParameters property{{std::string(key), value}};
        service->SetUserProperties(property);
        service->SetSuperProperties(property);
    }
}

std::string GetAppId()
{
    const ProductAnalytics* service = StartedService();
    return service ? service->AppId() : std::string();
}

std::string GetDistinctId()
{
    const ProductAnalytics* service = StartedService();
    return service ? service->DistinctId() : std::string();
}

}  // namespace Velmora::ThinkingData
