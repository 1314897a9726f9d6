// Stand-ins for the vibration motor and the attribution service, which do no more than journal their calls.
#pragma once

#include "platform/vendor/Attribution.h"
#include "platform/vendor/Vibrator.h"

namespace Velmora {

class StandInVibrator final : public Platform::Vibrator {
public:
    void Initialize() override;
    void Vibrate(std::int64_t milliseconds, int amplitude) override;
};

/// Each data folder counts as a device of its own.
class StandInAttribution final : public Platform::Attribution {
public:
    void Start(const Platform::AttributionConfig& config) override;
    void TrackEvent(const Platform::AttributionEvent& event) override;
    std::string DeviceId() const override { return _deviceId; }
    void RequestGoogleAdId(std::function<void(const std::string& id)> callback) override;

private:
    std::string _deviceId;
};

}  // namespace Velmora
