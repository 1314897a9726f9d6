// The install-attribution service, which also knows the device's advertising identifiers.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Platform {

struct AttributionConfig {
    std::string AppToken;
    bool IsProduction = false;
    bool IsLogSuppressed = false;
    std::string UrlStrategy;
};

struct AttributionEvent {
    std::string Token;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

class Attribution : public Service<Attribution> {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;

    /// The service's own name for this device; empty while it has none.
    virtual std::string DeviceId() const = 0;
    /// Answers in a later frame, on the main thread.
    virtual void RequestGoogleAdId(std::function<void(const std::string& id)> callback) = 0;
};

}  // namespace Velmora::Platform
