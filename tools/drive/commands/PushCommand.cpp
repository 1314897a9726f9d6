// A tapped notification, through the stand-in of the messaging service.
#include "Script/Utils/Global/JsonUtils.h"
#include "drive/Commands.h"
#include "platform/base/Json.h"
#include "standins/StandInMessaging.h"

namespace Velmora::Drive {
namespace {

void Push(Session& session, Arguments& arguments, Answer&)
{
    const std::optional<Json> message = JsonUtils::Parse(arguments.Rest("JSON"));
    if (!message) {
        throw Failure("the message must be a JSON object");
    }
    Platform::MessageData data;
    for (const auto& [key, value] : message->items()) {
        // The data holds strings only: text goes in without its quotes, anything else as its JSON,
        // so 5 becomes "5".
        data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    static_cast<StandInMessaging&>(Platform::Messaging::Get()).Receive(std::move(data));
    // One frame passes before the command is answered.
    session.RunFrame();
}

const Registration push("push", Push);

}  // namespace
}  // namespace Velmora::Drive
