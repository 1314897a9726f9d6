/*
 * Puts the player's vibration setting in front of the device's vibrator; the setting is read on
 * each call, so a change counts from the next one.
 */
#include "core/audio/VibrationManager.h"

#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "platform/vendor/Vibrator.h"

namespace Velmora {

using Platform::Vibrator;

void VibrationManager::Startup()
{
    Vibrator::Get().Initialize();
    SetStatus(ManagerStatus::Started);
}

void VibrationManager::Vibrate(std::int64_t milliseconds, int amplitude)
{
    if (Managers::UserData().IsVibrate()) {
        Vibrator::Get().Vibrate(milliseconds, amplitude);
    }
}

void VibrationManager::PlayVibration()
{
    // Goes through Vibrate, so the setting holds here too.
    Vibrate(PopMilliseconds, Vibrator::DefaultAmplitude);
}

}  // namespace Velmora
