// Log lines, written to standard error. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Lines below this level are dropped. It starts at `Info`.
void SetThreshold(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For trouble that comes from outside and is expected now and then, such as being offline.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For what a sound game with sound files never logs.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Collects the error lines logged while it lives.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    /// The lines since the last call.
    std::vector<std::string> Take();

private:
    friend void Write(Level level, std::string_view line);

    std::vector<std::string> _lines;
};

}  // namespace Velmora::Log
