/*
 * Checks request bodies for the handlers, which need no error paths of their own, as the listener
 * turns the Refusal into the answer.
 */
#include "server/Refusal.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Json.h"

namespace Velmora::Server {

Json RequireObject(std::string_view body)
{
    const std::optional<Json> object = JsonUtils::Parse(body.empty() ? "{}" : body);
    if (!object) {
        throw Refusal(Status::BadRequest, "the body is not a JSON object");
    }
    return *object;
}

std::string RequireText(const Json& object, std::string_view key)
{
    // A missing key and an empty text end in the same refusal.
    const std::string text = DictionaryExtension::GetString(object, key).value_or("");
    if (text.empty()) {
        throw Refusal(Status::BadRequest, fmt::format("\"{}\" is missing", key));
    }
    return text;
}

}  // namespace Velmora::Server
