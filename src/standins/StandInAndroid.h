// Stands in for the phone's side of the bridge: it journals each call and hands it to the stand-in of its class.
#pragma once

#include "engine/base/Signal.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora {

class StandInAndroid final : public Object, public Platform::AndroidBridge {
public:
    using Plugin =
        std::function<Platform::PluginValue(std::string_view method, const Platform::PluginArguments& arguments)>;

    /// The game has answered a message through the call bridge.
    Signal<int> IntResultSet;

    /// It comes with the call bridge's own class.
    StandInAndroid();

    /// A static call on a class that has not been added throws, as it does on a phone.
    void AddClass(std::string className, Plugin plugin);
    /// The message arrives in the next frame.
    void Send(std::string objectName, std::string method, std::string text);

    Platform::PluginObject NewObject(std::string_view className) override;

private:
    Platform::PluginValue InvokeStatic(std::string_view className, std::string_view method,
                                       const Platform::PluginArguments& arguments) override;
    /// The only objects that the game makes are builders, so each call answers with the object.
    Platform::PluginValue Invoke(const Platform::PluginObject& object, std::string_view method,
                                 const Platform::PluginArguments& arguments) override;

    std::map<std::string, Plugin, std::less<>> _plugins;
    int _objectCount = 0;
};

}  // namespace Velmora
