/*
 * Fills in the tokens one event at a time, checks the full set once when it is built, and lists it
 * by event name.
 */
#include "ads/sdk/QuibAdjustTokens.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::QuibSdk {

QuibAdjustTokens::Builder& QuibAdjustTokens::Builder::Set(Event event, std::string token)
{
    _tokens[event] = std::move(token);
    return *this;
}

QuibAdjustTokens::QuibAdjustTokens(std::array<std::string, EventCount> tokens) : _tokens(std::move(tokens))
{
    // Checks the member, as the parameter has been moved from. With Top10 and Top30 both empty,
    // the error names Top10.
    for (int event = 0; event < EventCount; ++event) {
        if (_tokens[event].empty()) {
            throw std::invalid_argument(fmt::format("Lack of token for event:{}", EventNames[event]));
        }
    }
}

std::map<std::string, std::string> QuibAdjustTokens::GetDic() const
{
    std::map<std::string, std::string> tokens;
    for (int event = 0; event < EventCount; ++event) {
        tokens.emplace(EventNames[event], _tokens[event]);
    }
    return tokens;
}

}  // namespace Velmora::QuibSdk
