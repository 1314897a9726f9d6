// What the game asks of the remote-configuration service: `Managers::Firebase()`.
#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <string_view>

namespace Velmora {

class IRemoteConfig {
public:
    /// Until the service is ready, every value reads as 0, empty or false, not as its default.
    virtual bool IsReady() const = 0;

    // The keys are in `RemoteConfigKeys`.
    virtual int GetIntRemoteConfig(std::string_view key) const = 0;
    virtual double GetDoubleRemoteConfig(std::string_view key) const = 0;
    virtual std::string GetStringRemoteConfig(std::string_view key) const = 0;
    virtual bool GetBooleanRemoteConfig(std::string_view key) const = 0;

    /// Names the player to the service's analytics and crash reports, as soon as it is ready.
    virtual void SetUserId(std::string_view userId) = 0;
    /// Empty until the service has fetched it.
    virtual std::string AnalyticsInstanceId() const = 0;

    /// Raised once a run, when the fetch has ended well or badly.
    Signal<> RemoteConfigFetched;

protected:
    ~IRemoteConfig() = default;
};

}  // namespace Velmora
