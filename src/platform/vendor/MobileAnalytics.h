// The service for analytics and crash reports. Every answer comes in a later frame, on the main thread.
#pragma once

#include "platform/base/Service.h"
#include "platform/vendor/VendorValues.h"

#include <functional>
#include <string_view>

namespace Velmora::Platform {

class MobileAnalytics : public Service<MobileAnalytics> {
public:
    virtual ~MobileAnalytics() = default;

    /// Until this has answered true, neither it nor `RemoteValues` and `Messaging` may be used.
    virtual void CheckDependencies(std::function<void(bool isAvailable)> callback) = 0;

    virtual void LogEvent(std::string_view name, const NamedValues& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCrashReportUserId(std::string_view userId) = 0;

    /// A request that fails is never answered.
    virtual void RequestInstanceId(std::function<void(const std::string& id)> callback) = 0;
};

}  // namespace Velmora::Platform
