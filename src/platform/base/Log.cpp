/*
 * Sends each line to one logger on standard error, and copies error lines to every living
 * ErrorRecorder. Writers and recorders meet in one shared state, whose mutex guards the list of
 * recorders and the lines that each has gathered.
 */
#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace Velmora::Log {
namespace {

struct State {
    State() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

    spdlog::logger logger{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::vector<ErrorRecorder*> recorders;
};

State& Shared()
{
    // Built once, by the first call, even when several threads make it together.
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level)
{
    // Indexed by the value of Level, so the entries must keep the order of that enum: Warning is 2
    // and picks warn.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return Levels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line)
{
    State& state = Shared();
    state.logger.log(ToSpdlog(level), line);
    if (level == Level::Error) {
        const std::scoped_lock lock(state.mutex);
        for (ErrorRecorder* recorder : state.recorders) {
            recorder->_lines.emplace_back(line);
        }
    }
}

void SetThreshold(Level level)
{
    Shared().logger.set_level(ToSpdlog(level));
}

ErrorRecorder::ErrorRecorder()
{
    const std::scoped_lock lock(Shared().mutex);
    Shared().recorders.push_back(this);
}

ErrorRecorder::~ErrorRecorder()
{
    const std::scoped_lock lock(Shared().mutex);
    std::erase(Shared().recorders, this);
}

std::vector<std::string> ErrorRecorder::Take()
{
    const std::scoped_lock lock(Shared().mutex);
    // Leaves an empty list behind, so the next call returns later lines only.
    return std::exchange(_lines, {});
}

}  // namespace Velmora::Log
