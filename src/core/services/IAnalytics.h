// What the game asks of analytics: `Managers::Analytics()`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Velmora {

using EventValue = std::variant<std::int64_t, double, std::string>;
/// Sent in the order given: `{{"lv", 3}, {"type", "boss"}}`.
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class IAnalytics {
public:
    /// Never fails towards the caller.
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {}) = 0;
    /// The keys are in `AnalyticsUserProperties`.
    virtual void SetUserProperty(std::string_view key, const EventValue& value) = 0;

    /// Brings the player's launch times, retention day and login-day counters up to now.
    virtual void TrackUserLaunchTime() = 0;
    /// The attribution service's identifier of this device; empty while it has none.
    virtual std::string AdjustId() const = 0;

protected:
    ~IAnalytics() = default;
};

}  // namespace Velmora
