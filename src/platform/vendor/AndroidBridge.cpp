/*
 * Keeps one receiver for each object name and looks it up by exact match when a message comes in.
 * The receiver runs inside Deliver, so it has finished before Deliver returns.
 */
#include "platform/vendor/AndroidBridge.h"

#include "platform/base/Log.h"

namespace Velmora::Platform {

void AndroidBridge::SetReceiver(std::string objectName, Receiver receiver)
{
    _receivers.insert_or_assign(std::move(objectName), std::move(receiver));
}

void AndroidBridge::Deliver(const std::string& objectName, std::string_view method, const std::string& text) const
{
    const auto found = _receivers.find(objectName);
    if (found == _receivers.end()) {
        Log::Warning("No object {} for the message {}", objectName, method);
        return;
    }
    const Receiver receiver = found->second;  // It may remove itself.
    receiver(method, text);
}

}  // namespace Velmora::Platform
