// Which events go to the attribution service, and the tokens by which it knows them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::AdjustTokens {

/// By event name. An event for which the settings name no token has a placeholder.
std::map<std::string, std::string> Tokens();

/// Empty for an event that the service is not told about.
std::string TokenOf(std::string_view eventName);

/// What is wrong with the tokens that the settings name, if anything: the ad plug-in reports its revenue events by
/// itself, and cannot start without a token for each.
std::optional<std::string> FindFault(const std::map<std::string, std::string>& issued);

}  // namespace Velmora::AdjustTokens
