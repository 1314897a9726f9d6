#include "Script/Utils/Global/JsonUtils.h"

#include "platform/base/Json.h"

namespace Velmora::JsonUtils {

Json ParseValue(std::string_view text)
{
    try {
        return ParseJson(text, MaxDepth);
    } catch (const Json::exception& error) {
        throw SyntaxError(error.what());
    } catch (const JsonTooDeep& error) {
        throw SyntaxError(error.what());
    }
}

std::optional<Json> Parse(std::string_view text)
{
    try {
        Json value = ParseValue(text);
        return value.is_object() ? std::optional<Json>(std::in_place, std::move(value)) : std::nullopt;
    } catch (const SyntaxError&) {
        return std::nullopt;
    }
}

Json TextOrNull(std::string_view text)
{
    return text.empty() ? Json() : Json(text);
}

std::string Serialize(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Velmora::JsonUtils
