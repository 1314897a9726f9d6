// Collects events in a file and uploads them in packs. A pack stays on the disk until the server has accepted it.
#pragma once

#include "ads/analytics/StatsEventPack.h"
#include "core/services/IAnalytics.h"
#include "engine/base/Object.h"

namespace Velmora {

/// There is no timer: a pack that did not get through is sent again with the next event, or at the next start.
class CorvexAnalyticsImpl final : public Object {
public:
    static constexpr char CACHE_FILE_NAME[] = "corvex_events.bytes";
    static constexpr char REPORTING_FILE_NAME[] = "corvex_events_reporting.bytes";

    CorvexAnalyticsImpl() { LoadCached(); }

    void LogEvent(std::string_view name, const EventParameters& parameters);

private:
    static constexpr std::size_t FewestToReport = 5;

    void LoadCached();
    void SaveToCache() const;
    bool ShouldReportNow() const;
    void reportToServerIfNeed();
    void OnReported(bool isOk, const std::string& response);

    StatsEventPack _cachedEvents;
    /// Handed to the server, and not yet accepted.
    std::optional<StatsEventPack> _reportingEvents;
    bool _reporting = false;
};

}  // namespace Velmora
