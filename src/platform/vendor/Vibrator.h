// The device's vibration motor.
#pragma once

#include "platform/base/Service.h"

#include <cstdint>

namespace Velmora::Platform {

class Vibrator : public Service<Vibrator> {
public:
    static constexpr int DefaultAmplitude = -1;

    virtual ~Vibrator() = default;

    /// Comes before the first vibration, and may be repeated.
    virtual void Initialize() = 0;
    /// `amplitude` is 1 to 255, or `DefaultAmplitude`.
    virtual void Vibrate(std::int64_t milliseconds, int amplitude) = 0;
};

}  // namespace Velmora::Platform
