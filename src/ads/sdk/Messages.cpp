/*
 * Turns a message of the plug-in from text into JSON and reads single fields out of it. Json2Dict
 * gives the object, and the readers in Extensions then look up one key each, with no state kept
 * between calls. The text readers share two helpers that differ only over null: TextOrNull hands
 * it on as no value, and Text treats it like a missing key. The reward amount and the event
 * parameters fall back to -1 and an empty object instead of throwing.
 */
#include "ads/sdk/Messages.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <utility>

namespace Velmora::QuibSdk {

using namespace Messages;

namespace {

[[noreturn]] void ReportMissing(std::string_view key)
{
    throw std::invalid_argument(fmt::format("it has no \"{}\"", key));
}

std::optional<std::string> TextOrNull(const Json& message, std::string_view key)
{
    const auto value = message.find(key);
    if (value == message.end()) {
        ReportMissing(key);
    }
    if (value->is_null()) {
        return std::nullopt;
    }
    // A value that is not a string comes back as its JSON text, so an ad_id of 42 reads as "42"
    // rather than failing.
    return value->is_string() ? value->get<std::string>() : JsonUtils::Serialize(*value);
}

std::string Text(const Json& message, std::string_view key)
{
    const std::optional<std::string> text = TextOrNull(message, key);
    if (!text) {
        ReportMissing(key);
    }
    return *text;
}

}  // namespace

std::optional<Json> QuibSdkUtils::Json2Dict(std::optional<std::string_view> json)
{
    return json ? JsonUtils::Parse(*json) : std::optional<Json>(std::in_place, Json::value_t::object);
}

std::string Extensions::CallbackType(const Json& message)
{
    return Text(message, CallbackPropsType);
}

std::string Extensions::AdID(const Json& message)
{
    return Text(message, CallbackPropsAdid);
}

std::string Extensions::RewardLabel(const Json& message)
{
    return Text(message, CallbackPropsRewardLabel);
}

int Extensions::RewardAmount(const Json& message)
{
    const auto amount = message.find(CallbackPropsRewardAmount);
    // The type is tested first, so 10.0 and "10" give -1, as a missing key does. Unlike the text
    // readers this does not throw, so a reward with a bad amount still reaches its event.
    const std::optional<int> whole =
        amount != message.end() && amount->is_number_integer() ? NumberOf<int>(*amount) : std::nullopt;
    if (!whole) {
        Log::Warning("The ad plug-in's reward has no whole amount");
        return -1;
    }
    return *whole;
}

std::optional<std::string> Extensions::AdError(const Json& message)
{
    return TextOrNull(message, CallbackPropsError);
}

std::optional<std::string> Extensions::AdEventKey(const Json& message)
{
    return TextOrNull(message, CallbackPropsADEventKey);
}

Json Extensions::AdEventParams(const Json& message)
{
    const auto parameters = message.find(CallbackPropsADEventParams);
    return parameters != message.end() && parameters->is_object() ? *parameters : Json::object();
}

}  // namespace Velmora::QuibSdk
