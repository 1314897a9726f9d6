#include "ads/analytics/StatsEventPack.h"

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

namespace {

/// Refuses a pack as soon as its list holds more events than the game keeps, so that a long list of small ones is never
/// built: 100,000 empty events take 300 KB and would hold the frame for half a second, and a million fit within
/// `LongestPackFile`.
class EventCount final : public JsonWatch {
public:
    void Key(std::string_view name, int open) override
    {
        if (open == 1) {
            _isEvents = name == "events";
            _events = 0;
        }
    }

    void Value(int open) override
    {
        if (open == 2 && _isEvents && ++_events > MostStoredEvents) {
            throw std::length_error(
                fmt::format("it holds more than the {} events that the game keeps", MostStoredEvents));
        }
    }

private:
    bool _isEvents = false;
    std::size_t _events = 0;
};

/// A pack as it is stored, with what of its events could not be read.
struct StoredPack {
    StatsEventPack Pack;
    std::size_t Dropped = 0;
    /// Why the first of them could not.
    std::string FirstFault;
};

void from_json(const Json& json, StoredPack& stored)
{
    StatsEventPack& pack = stored.Pack;
    pack.clientTimestamp = NumberOf<std::int64_t>(json, "clientTimestamp", 0);
    // One damaged event takes none of the others with it.
    for (const Json& event : json.at("events").get_ref<const Json::array_t&>()) {
        try {
            pack.events.push_back(event.get<StatsEvent>());
        } catch (const Json::exception& error) {
            if (stored.Dropped++ == 0) {
                stored.FirstFault = error.what();
            }
        }
    }
    if (const Json uuid = json.value("uuid", Json()); !uuid.is_null()) {
        pack.uuid = uuid.get<std::string>();
    }
}

}  // namespace

std::optional<StatsEventPack> ReadPack(std::string_view text, std::string_view file)
{
    EventCount count;
    const Json document = text.empty() ? Json() : ParseJson(text, JsonUtils::MaxDepth, &count);
    if (document.is_null()) {
        return std::nullopt;
    }
    StoredPack stored = document.get<StoredPack>();
    if (stored.Dropped > 0) {
        const std::size_t events = stored.Pack.events.size() + stored.Dropped;
        if (stored.Pack.events.empty()) {
            throw std::invalid_argument(
                fmt::format("none of its {} events can be read. The first: {}", events, stored.FirstFault));
        }
        Log::Warning("{} of the {} events in {} are damaged, and have been dropped. The first: {}", stored.Dropped,
                     events, file, stored.FirstFault);
    }
    return std::move(stored.Pack);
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

}  // namespace Velmora
