/*
 * Journals what the game asks of the vibration motor and the attribution service. Identifiers are
 * hashes that start from the data folder's path, so they stay the same for as long as the folder
 * does. Start must come before the identifiers are asked for, since it is what sets the device id.
 */
#include "standins/StandInDevice.h"

#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

void StandInVibrator::Initialize()
{
    Journal::Record("vibration", "initialize");
}

void StandInVibrator::Vibrate(std::int64_t milliseconds, int amplitude)
{
    Journal::Record("vibration", "vibrate", {milliseconds, amplitude});
}

void StandInAttribution::Start(const AttributionConfig& config)
{
    _deviceId = Digest::Md5(Folders::Get().Data().native());
    Journal::Record("attribution", "start",
                    Json::array({config.IsProduction ? "production" : "sandbox", config.UrlStrategy}));
}

void StandInAttribution::TrackEvent(const AttributionEvent& event)
{
    // Starts as an object, so that an event without parameters is journalled with {} and not null.
    Json parameters = Json::object();
    for (const auto& [key, value] : event.CallbackParameters) {
        parameters[key] = value;
    }
    Journal::Record("attribution", "trackEvent", Json::array({event.Token, parameters}));
}

void StandInAttribution::RequestGoogleAdId(std::function<void(const std::string& id)> callback)
{
    // The advertising id is a hash of the device id, which makes it stable too but different. It
    // is worked out now, while the callback waits for the main thread.
    Workers::Get().PostToMain([callback = std::move(callback), id = Digest::Md5(_deviceId)] { callback(id); });
}

}  // namespace Velmora
