// Vibrates the device, unless the player has turned that off.
#pragma once

#include "core/startup/IGameManager.h"

namespace Velmora {

class VibrationManager final : public GameManager {
public:
    void Startup() override;

    /// `amplitude` is 1 to 255, or -1 for the device's own.
    void Vibrate(std::int64_t milliseconds, int amplitude);
    /// A short pop.
    void PlayVibration();

private:
    static constexpr std::int64_t PopMilliseconds = 2;
};

}  // namespace Velmora
