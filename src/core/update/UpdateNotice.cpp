/*
 * Turns the server's JSON answer into a notice that the player can act on. An answer without a
 * "result" object means that there is none, while a result with no id or no working button throws,
 * and the caller has to catch that.
 */
#include "core/update/UpdateNotice.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Json.h"

namespace Velmora {

namespace {

std::string TextOf(const Json& object, std::string_view key)
{
    return DictionaryExtension::GetString(object, key).value_or("");
}

bool DoesSomething(const UpdateNotice::Choice& button)
{
    constexpr std::array<std::string_view, 4> Actions{"update", "openUrl", "cancel", "skip"};
    return std::ranges::count(Actions, button.Action) > 0;
}

}  // namespace

std::optional<UpdateNotice> UpdateNotice::FromAnswer(std::string_view answer)
{
    const Json document = JsonUtils::ParseValue(answer);
    const Json* result = DictionaryExtension::GetDictionary(document, "result");
    if (!result) {
        return std::nullopt;
    }

    UpdateNotice notice{.Id = DictionaryExtension::GetInt(*result, "id", 0),
                        .Title = TextOf(*result, "title"),
                        .Message = TextOf(*result, "msg")};
    // Reads the id again with another default. A missing one gives 0 and then 1, which differ,
    // while a real 7 gives 7 twice. This way a real 0 still counts as an id.
    const bool tookTheFallback = notice.Id != DictionaryExtension::GetInt(*result, "id", 1);
    if (tookTheFallback) {
        throw std::runtime_error("the notice has no id");
    }
    if (const Json buttons = result->value("buttons", Json()); buttons.is_array()) {
        for (const Json& button : buttons) {
            // Entries that are not objects are dropped. Buttons with an unknown action stay, as
            // long as another one works.
            if (button.is_object()) {
                notice.Buttons.push_back({TextOf(button, "title"), TextOf(button, "action"), TextOf(button, "url")});
            }
        }
    }
    // The level waits for the notice, so one that cannot be acted on would lock the player out.
    if (std::ranges::none_of(notice.Buttons, DoesSomething)) {
        throw std::runtime_error("the notice has no button that does anything");
    }
    return notice;
}

}  // namespace Velmora
