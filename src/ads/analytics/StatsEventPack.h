// Events as they are stored and sent. The members are named as in the JSON.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "platform/base/Json.h"
#include "platform/vendor/VendorValues.h"

namespace Velmora {

struct StatsEvent {
    std::string cliVer;
    /// Unix seconds.
    std::int64_t createdAt = 0;
    std::string eventType;
    /// Null when the event has none.
    Json parameters;
};

struct StatsEventPack {
    /// When it was last sent.
    std::int64_t clientTimestamp = 0;
    std::vector<StatsEvent> events;
    /// Given with the first event. By it the server knows a pack that it has had before.
    std::optional<std::string> uuid;
};

/// An object with the values in their order.
Json ToJsonObject(const Platform::NamedValues& values);

void to_json(Json& json, const StatsEvent& event);
void from_json(const Json& json, StatsEvent& event);
void to_json(Json& json, const StatsEventPack& pack);
void from_json(const Json& json, StatsEventPack& pack);

}  // namespace Velmora
