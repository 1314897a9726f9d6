// The push-messaging service. It reports in a later frame, on the main thread.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <map>
#include <string>

namespace Velmora::Platform {

using MessageData = std::map<std::string, std::string>;

class Messaging : public Service<Messaging> {
public:
    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const MessageData& data)>;

    virtual ~Messaging() = default;

    /// Whether the device asks for its token by itself.
    virtual void SetTokenRegistrationOnInit(bool isOn) = 0;
    /// Whatever came before there were listeners is reported to them too.
    virtual void SetListeners(TokenListener onToken, MessageListener onMessage) = 0;
};

}  // namespace Velmora::Platform
