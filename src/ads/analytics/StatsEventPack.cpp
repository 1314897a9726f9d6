#include "ads/analytics/StatsEventPack.h"

#include "Script/Utils/Global/IoUtils.h"
#include "platform/base/Log.h"

namespace Velmora {

Json ToJsonObject(const Platform::NamedValues& values)
{
    Json object = Json::object();
    for (const auto& [key, value] : values) {
        object[key] = std::visit([](const auto& each) { return Json(each); }, value);
    }
    return object;
}

std::optional<StatsEventPack> ReadPackFile(const std::filesystem::path& name)
{
    std::optional<StatsEventPack> pack = IoUtils::ReadJsonFile<StatsEventPack>(name, LongestPackFile);
    if (pack && pack->events.size() > MostStoredEvents) {
        throw std::length_error(
            fmt::format("{} events, where the game keeps {}", pack->events.size(), MostStoredEvents));
    }
    return pack;
}

void to_json(Json& json, const StatsEvent& event)
{
    json = {{"cliVer", event.cliVer},
            {"createdAt", event.createdAt},
            {"eventType", event.eventType},
            {"parameters", event.parameters}};
}

void from_json(const Json& json, StatsEvent& event)
{
    json.at("cliVer").get_to(event.cliVer);
    // A time that no 64-bit count of seconds holds reads as 0, rather than as a wrapped one.
    event.createdAt = NumberOf<std::int64_t>(json, "createdAt", 0);
    json.at("eventType").get_to(event.eventType);
    event.parameters = json.value("parameters", Json());
}

void to_json(Json& json, const StatsEventPack& pack)
{
    json = {{"clientTimestamp", pack.clientTimestamp},
            {"events", pack.events},
            {"uuid", pack.uuid ? Json(*pack.uuid) : Json()}};
}

void from_json(const Json& json, StatsEventPack& pack)
{
    pack.clientTimestamp = NumberOf<std::int64_t>(json, "clientTimestamp", 0);
    // One damaged event takes none of the others with it.
    pack.events.clear();
    for (const Json& event : json.at("events").get_ref<const Json::array_t&>()) {
        try {
            pack.events.push_back(event.get<StatsEvent>());
        } catch (const Json::exception& error) {
            Log::Warning("A stored event is damaged, and has been dropped: {}", error.what());
        }
    }
    if (const Json uuid = json.value("uuid", Json()); !uuid.is_null()) {
        pack.uuid = uuid.get<std::string>();
    }
}

}  // namespace Velmora
