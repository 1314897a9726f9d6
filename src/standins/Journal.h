// The record of what the game has asked of the stand-ins, for those who check the game from outside.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <string_view>

namespace Velmora::Journal {

/// Appends a line to the file that the settings name, if they name one. `args` is a list, and must hold no secret.
void Record(std::string_view service, std::string_view call, const Json& args);
void Record(std::string_view service, std::string_view call);

}  // namespace Velmora::Journal
