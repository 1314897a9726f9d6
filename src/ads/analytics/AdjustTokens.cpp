/*
 * Decides which events the attribution service hears of, and under which token. A set of known
 * names is built on first use and shared by all lookups. TokenOf checks a name against that set,
 * then takes the token from the settings or derives a placeholder; Tokens does this for the whole
 * set.
 */
#include "ads/analytics/AdjustTokens.h"

#include "ads/sdk/QuibAdjustTokens.h"
#include "platform/base/Digest.h"
#include "platform/storage/Settings.h"

#include <fmt/format.h>

#include <set>

namespace Velmora::AdjustTokens {

namespace {

using Names = std::set<std::string, std::less<>>;

constexpr std::size_t TokenLength = 6;

Names ListEvents()
{
    Names names{"Game_enter",         "Game_fail",           "Game_replay",       "Game_finish",
                "Game_skip",          "Game_finish_next",    "token_get",         "token_used",
                "Stage_clear_all",    "Setting_dialog_show", "Setting_sound_on",  "Setting_sound_off",
                "Setting_vibrate_on", "Setting_vibrate_off", "Setting_lang_show", "Setting_change_lang"};
    for (const std::string_view revenue : QuibSdk::QuibAdjustTokens::EventNames) {
        names.emplace(revenue);
    }
    for (const int day : {1, 2, 3, 4, 5, 6, 7}) {
        names.insert(fmt::format("Day_{}_retention", day));
    }
    // Only these stages are reported: Stage_clear_10 gets a token, while Stage_clear_11 is unknown
    // and gets an empty one.
    for (const int stage :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500}) {
        names.insert(fmt::format("Stage_clear_{}", stage));
    }
    return names;
}

const Names& Events()
{
    static const Names names = ListEvents();
    return names;
}

}  // namespace

std::map<std::string, std::string> Tokens()
{
    std::map<std::string, std::string> tokens;
    for (const std::string& name : Events()) {
        tokens[name] = TokenOf(name);
    }
    return tokens;
}

std::string TokenOf(std::string_view eventName)
{
    if (!Events().contains(eventName)) {
        return {};
    }
    const auto& issued = Platform::Settings::Get().AttributionEventTokens;
    const auto token = issued.find(std::string(eventName));
    // A token that the settings leave empty is returned empty, which keeps LogAdjustEvent from
    // sending the event. Only a missing one is replaced, by the first six characters of the name's
    // MD5, the same on each run.
    return token != issued.end() ? token->second : Platform::Digest::Md5(eventName).substr(0, TokenLength);
}

std::optional<std::string> FindFault(const std::map<std::string, std::string>& issued)
{
    for (const std::string_view revenue : QuibSdk::QuibAdjustTokens::EventNames) {
        // A missing token passes, because TokenOf fills it in.
        if (const auto token = issued.find(std::string(revenue)); token != issued.end() && token->second.empty()) {
            return fmt::format("\"attribution_event_tokens.{}\" must not be empty, since the ads report that event "
                               "themselves",
                               revenue);
        }
    }
    return std::nullopt;
}

}  // namespace Velmora::AdjustTokens
