// Receives the messages of the phone's plug-ins and passes each to the manager that handles it.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Velmora {

class CallBridge final : public Component {
public:
    /// The name to which the plug-ins address their messages.
    static constexpr char ObjectName[] = "CorvexCallBridge";
    static constexpr char PluginClass[] = "com.corvex.utils.CallBridge";

    static void Initialize();
    static CallBridge* DefaultInstance() { return s_bridge.Get(); }

    /// Answers the message that is being handled.
    static void SendIntResult(int value);

private:
    void OnCreate() override;

    void Receive(std::string_view method, const std::string& text);

    static inline Ref<CallBridge> s_bridge;
};

}  // namespace Velmora
