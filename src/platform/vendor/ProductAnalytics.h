// The product-analytics service, which brings its own application id and server.
#pragma once

#include "platform/base/Service.h"
#include "platform/vendor/VendorValues.h"

#include <string_view>

namespace Velmora::Platform {

struct ProductAnalyticsConfig {
    bool IsLogEnabled = false;
    bool IsDebugMode = false;
};

class ProductAnalytics : public Service<ProductAnalytics> {
public:
    // The events that it can track by itself.
    static constexpr int AppStart = 1;
    static constexpr int AppEnd = 2;
    static constexpr int AppInstall = 32;

    virtual ~ProductAnalytics() = default;

    virtual void Start(const ProductAnalyticsConfig& config) = 0;
    virtual bool IsStarted() const = 0;
    virtual void EnableAutoTrack(int events) = 0;

    virtual void Track(std::string_view eventName, const NamedValues& properties) = 0;
    virtual void SetUserProperties(const NamedValues& properties) = 0;
    /// These go with every later event.
    virtual void SetSuperProperties(const NamedValues& properties) = 0;

    virtual std::string AppId() const = 0;
    /// The service's own name for this player.
    virtual std::string DistinctId() const = 0;
};

}  // namespace Velmora::Platform
