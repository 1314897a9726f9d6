// The way to the phone's plug-ins: calls by class and method name going out, text messages to named objects coming in.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Velmora::Platform {

/// As an argument, stands for the activity in which the game runs.
struct CurrentActivity {};

/// An object that lives on the plug-ins' side.
struct PluginObject {
    std::string ClassName;
    int Id = 0;
};

using PluginValue = std::variant<std::monostate, bool, int, double, std::string, CurrentActivity, PluginObject>;
using PluginArguments = std::vector<PluginValue>;

/// A call that the other side could not carry out.
class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Main thread only. Every call may throw `PluginError`.
class AndroidBridge : public Service<AndroidBridge> {
public:
    using Receiver = std::function<void(std::string_view method, const std::string& text)>;

    virtual ~AndroidBridge() = default;

    template <class Result = void>
    Result CallStatic(std::string_view className, std::string_view method, const PluginArguments& arguments = {})
    {
        return As<Result>(InvokeStatic(className, method, arguments));
    }

    template <class Result = void>
    Result Call(const PluginObject& object, std::string_view method, const PluginArguments& arguments = {})
    {
        return As<Result>(Invoke(object, method, arguments));
    }

    virtual PluginObject NewObject(std::string_view className) = 0;

    /// Takes the messages addressed to `objectName` from now on, in place of any earlier receiver.
    void SetReceiver(std::string objectName, Receiver receiver);

protected:
    virtual PluginValue InvokeStatic(std::string_view className, std::string_view method,
                                     const PluginArguments& arguments) = 0;
    virtual PluginValue Invoke(const PluginObject& object, std::string_view method,
                               const PluginArguments& arguments) = 0;

    /// Hands a message to its receiver. One that nobody receives is dropped with a warning.
    void Deliver(const std::string& objectName, std::string_view method, const std::string& text) const;

private:
    template <class Result>
    static Result As([[maybe_unused]] PluginValue value)
    {
        if constexpr (!std::is_void_v<Result>) {
            if (!std::holds_alternative<Result>(value)) {
                throw PluginError("the plug-in returned a value of another kind");
            }
            return std::get<Result>(std::move(value));
        }
    }

    std::map<std::string, Receiver> _receivers;
};

}  // namespace Velmora::Platform
