// Stands in for the analytics and crash-report service: it journals its calls. Each data folder has an id of its own.
#pragma once

#include "platform/vendor/MobileAnalytics.h"

namespace Velmora {

class StandInMobileAnalytics : public Platform::MobileAnalytics {
public:
    void CheckDependencies(std::function<void(bool isAvailable)> callback) override;
    void LogEvent(std::string_view name, const Platform::NamedValues& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetCrashReportUserId(std::string_view userId) override;
    void RequestInstanceId(std::function<void(const std::string& id)> callback) override;
};

}  // namespace Velmora
