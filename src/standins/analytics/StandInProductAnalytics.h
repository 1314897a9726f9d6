// Stands in for the product-analytics service: it journals its calls. Each data folder has an id of its own.
#pragma once

#include "platform/vendor/ProductAnalytics.h"

namespace Velmora {

class StandInProductAnalytics final : public Platform::ProductAnalytics {
public:
    void Start(const Platform::ProductAnalyticsConfig& config) override;
    bool IsStarted() const override { return _isStarted; }
    void EnableAutoTrack(int events) override;
    void Track(std::string_view eventName, const Platform::NamedValues& properties) override;
    void SetUserProperties(const Platform::NamedValues& properties) override;
    void SetSuperProperties(const Platform::NamedValues& properties) override;
    std::string AppId() const override;
    std::string DistinctId() const override;

private:
    bool _isStarted = false;
};

}  // namespace Velmora
