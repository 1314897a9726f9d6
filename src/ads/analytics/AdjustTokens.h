// Which events go to the attribution service, and the tokens by which it knows them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velmora::AdjustTokens {

/// By event name. An event for which the settings name no token has a placeholder.
std::map<std::string, std::string> Tokens();

/// Empty for an event that the service is not told about.
std::string TokenOf(std::string_view eventName);

}  // namespace Velmora::AdjustTokens
