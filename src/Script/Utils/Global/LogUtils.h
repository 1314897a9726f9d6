// Log lines that begin with the name of the file that wrote them.
#pragma once

#include <source_location>
#include <string_view>

namespace Velmora::LogUtils {

void Log(std::string_view text, std::string_view file = std::source_location::current().file_name());
void Warning(std::string_view text, std::string_view file = std::source_location::current().file_name());
void Error(std::string_view text, std::string_view file = std::source_location::current().file_name());

}  // namespace Velmora::LogUtils
