/*
 * Puts the stem of the calling source file in square brackets before the text and passes the line
 * to the platform log at the level that the called function stands for.
 */
#include "Script/Utils/Global/LogUtils.h"

#include "platform/base/Log.h"

#include <filesystem>

namespace Velmora::LogUtils {

namespace {

void Write(Log::Level level, std::string_view text, std::string_view file)
{
    // A file of "src/a/Foo.cpp" and a text of "ready" give "[Foo] ready".
    Log::Write(level, fmt::format("[{}] {}", std::filesystem::path(file).stem().string(), text));
}

}  // namespace

void Log(std::string_view text, std::string_view file)
{
    Write(Log::Level::Info, text, file);
}

void Warning(std::string_view text, std::string_view file)
{
    Write(Log::Level::Warning, text, file);
}

void Error(std::string_view text, std::string_view file)
{
    Write(Log::Level::Error, text, file);
}

}  // namespace Velmora::LogUtils
