/*
 * Holds the table of commands and state reporters, and runs a line of input against it.
 * Registration objects fill the table during static initialisation. Execute takes the first word
 * as the name and passes the remaining arguments to the command found, and whatever standard
 * exception comes out becomes the error answer.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <map>

namespace Velmora::Drive {
namespace {

struct Registry {
    std::map<std::string, Command, std::less<>> Commands;
    std::vector<StateReporter> Reporters;
};

Registry& TheRegistry()
{
    // Made on first use, so a Registration in another file may run before this file's own globals
    // exist.
    static Registry registry;
    return registry;
}

Command FindCommand(std::string_view name)
{
    const auto& commands = TheRegistry().Commands;
    if (const auto found = commands.find(name); found != commands.end()) {
        return found->second;
    }
    std::string known;
    for (const auto& command : commands) {
        known += ' ' + command.first;
    }
    throw Failure(fmt::format("unknown command \"{}\"; there are{}", name, known));
}

}  // namespace

Registration::Registration(std::string name, Command command)
{
    // emplace keeps the earlier command if a name is registered twice.
    TheRegistry().Commands.emplace(std::move(name), command);
}

Registration::Registration(StateReporter reporter)
{
    TheRegistry().Reporters.push_back(reporter);
}

Answer Execute(Session& session, std::string_view line)
{
    try {
        Arguments arguments(line);
        Answer answer{{"ok", true}};
        FindCommand(arguments.Word("a command"))(session, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // Results that the command had already added are dropped.
        return {{"ok", false}, {"error", error.what()}};
    }
}

void RunStateReporters(Answer& state)
{
    for (const StateReporter report : TheRegistry().Reporters) {
        report(state);
    }
}

Answer ToJson(Vec2 screenPoint)
{
    const Vec2 point = Session::Flip(screenPoint);
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

double Rounded(double value)
{
    constexpr double Thousandths = 1000;
    // 1.23456 becomes 1235 thousandths, then 1.235.
    return std::nearbyint(value * Thousandths) / Thousandths;
}

}  // namespace Velmora::Drive
