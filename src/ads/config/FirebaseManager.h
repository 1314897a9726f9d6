// The game's end of the service for analytics, remote configuration, crash reports and push messages.
#pragma once

#include "ads/config/DoublePrecision.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/IGameManager.h"
#include "platform/vendor/Messaging.h"

#include <map>

namespace Velmora {

/// Events, properties and the user id are held back until the service is ready.
class FirebaseManager final : public GameManager, public IRemoteConfig {
public:
    /// Reports started at once. Whoever needs the service itself waits for `IsReady`.
    void Startup() override;

    bool IsReady() const override { return _isReady; }
    /// This run's fetch has ended, well or badly.
    bool IsRemoteConfigReady() const { return _isRemoteConfigReady; }
    std::string AnalyticsInstanceId() const override { return _analyticsInstanceId; }

    // A value that is not of the kind asked for reads as 0 or false.
    int GetIntRemoteConfig(std::string_view key) const override;
    double GetDoubleRemoteConfig(std::string_view key) const override;
    std::string GetStringRemoteConfig(std::string_view key) const override;
    bool GetBooleanRemoteConfig(std::string_view key) const override;

    void LogEvent(std::string_view name, const EventParameters& parameters = {});
    /// The service takes texts only. A fraction is first cut to the property's precision.
    void SetUserProperty(std::string_view name, const EventValue& value);
    void SetUserId(std::string_view userId) override;
    void AddDoublePropertyPrecision(std::string name, int decimals, std::vector<Precision<double>> precisions);

private:
    struct PendingEvent {
        std::string Name;
        EventParameters Parameters;
    };

    void OnDependenciesChecked(bool isAvailable);
    void PerformAfterReady();
    void FetchRemoteConfigs();
    void OnFetchEnded();
    void LogPendingEvents();
    void SetupFirebaseMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::MessageData& data);
    void OnInstanceIdFetched(const std::string& id);

    std::string PropertyText(std::string_view name, const EventValue& value) const;
    Routine SetUserPropertyAfterReady(std::string name, std::string value);

    std::vector<PendingEvent> _pendingEvents;
    std::string _pendingUserId;
    std::map<std::string, DoublePrecision, std::less<>> _doublePrecisions;
    std::string _analyticsInstanceId;
    bool _isReady = false;
    bool _isRemoteConfigReady = false;
};

}  // namespace Velmora
