/*
 * Routes the game's static plug-in calls by class name to the handlers in a map, after writing
 * each to the journal. Handlers answer at once through their return value, or later through Send,
 * which posts a message to the main thread. Calls on objects bypass the map.
 */
#include "standins/StandInAndroid.h"

#include "core/bridge/CallBridge.h"
#include "platform/base/Json.h"
#include "platform/system/Device.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"

namespace Velmora {

using namespace Platform;

namespace {

// A visitor that turns one plug-in argument into what the journal shows. Nothing becomes null, and
// an activity or object becomes a tag in angle brackets. The last overload takes the other types
// as they are.
struct JournalForm {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(CurrentActivity) const { return "<activity>"; }
    Json operator()(const PluginObject& object) const { return fmt::format("<{}>", object.ClassName); }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

StandInAndroid::StandInAndroid()
{
    // Listeners of IntResultSet run inside the game's call, before it returns. Methods other than
    // the two named here get an empty value.
    AddClass(CallBridge::PluginClass, [this](std::string_view method, const PluginArguments& arguments) {
        if (method == "setIntResult") {
            IntResultSet.Emit(std::get<int>(arguments.at(0)));
        }
        return method == "getTimeZone" ? PluginValue(Device::TimeZone()) : PluginValue();
    });
}

// Adding a class a second time replaces its handler.
void StandInAndroid::AddClass(std::string className, Plugin plugin)
{
    _plugins.insert_or_assign(std::move(className), std::move(plugin));
}

void StandInAndroid::Send(std::string objectName, std::string method, std::string text)
{
    Workers::Get().PostToMain(Guard([=, this] { Deliver(objectName, method, text); }));
}

PluginObject StandInAndroid::NewObject(std::string_view className)
{
    // Counting up before use gives the first object number 1. The class need not have been added.
    return {std::string(className), ++_objectCount};
}

PluginValue StandInAndroid::InvokeStatic(std::string_view className, std::string_view method,
                                         const PluginArguments& arguments)
{
    const auto plugin = _plugins.find(className);
    if (plugin == _plugins.end()) {
        throw PluginError(fmt::format("no plug-in class {}", className));
    }
    Json args = Json::array();
    for (const PluginValue& argument : arguments) {
        args.push_back(std::visit(JournalForm(), argument));
    }
    // Written before the handler runs, so the call is recorded ahead of whatever the handler
    // records itself. An unknown class has thrown by now and leaves no line.
    Journal::Record(className, method, args);
    return plugin->second(method, arguments);
}

PluginValue StandInAndroid::Invoke(const PluginObject& object, std::string_view method, const PluginArguments&)
{
    // What goes into a builder is tokens, which stay out of the journal.
    Journal::Record(object.ClassName, method);
    return object;
}

}  // namespace Velmora
