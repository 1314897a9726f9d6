// Hands each event and user property to the services that want it, and counts the days on which the player came.
#pragma once

#include "core/services/IAnalytics.h"
#include "core/startup/IGameManager.h"

namespace Velmora {

/// Needs `FirebaseManager` in the registry.
class AnalyticsManager final : public GameManager, public IAnalytics {
public:
    void Startup() override;

    void LogEvent(std::string_view name, const EventParameters& parameters = {}) override;
    /// Does nothing for an event without a token.
    static void LogAdjustEvent(std::string_view name, const EventParameters& parameters);
    void SetUserProperty(std::string_view key, const EventValue& value) override;

    void TrackUserLaunchTime() override;
    std::string AdjustId() const override;

private:
    void OnDestroy() override;

    void TrackRetention(std::int64_t sinceFirstLaunch);
    void CountLoginDay(bool continuesStreak);
};

}  // namespace Velmora
