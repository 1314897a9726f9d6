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

/// Weighs a pack as it is read, and refuses it at the first event or value more than the game's events can hold, so
/// that what the game never wrote is not built. That may lie at any depth: a million empty events take 3 MB, and so do
/// a million and a half numbers in one event's parameters, or beside the events.
class PackWeight final : public JsonWatch {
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
        if (++_values > MostStoredValues) {
            throw std::length_error(fmt::format("it holds more than the {} values that {} events can hold",
                                                MostStoredValues, MostStoredEvents));
        }
        if (open == 2 && _isEvents && ++_events > MostStoredEvents) {
            throw std::length_error(
                fmt::format("it holds more than the {} events that the game keeps", MostStoredEvents));
        }
    }

private:
    bool _isEvents = false;
    std::size_t _events = 0;
    std::size_t _values = 0;
};

/// A pack as it is stored, with what of its events could not be read.
struct StoredPack {
    StatsEventPack Pack;
    std::size_t Dropped = 0;
    /// Why the first of them could not.
    std::string FirstFault;
};

/// The values that a value holds, at every depth.
std::size_t ValuesIn(const Json& value)
{
    if (!value.is_structured()) {
        return 0;
    }
    std::size_t count = 0;
    for (const Json& member : value) {
        count += 1 + ValuesIn(member);
    }
    return count;
}

/// Why the game could not have stored the event: nothing when it could. It is weighed as the game would store it
/// again, so that a pack that has been read is never refused once it is written.
std::optional<std::string> FaultOf(const Json& json, StatsEvent& event)
{
    try {
        json.get_to(event);
    } catch (const Json::exception& error) {
        return error.what();
    }
    if (const std::size_t values = ValuesIn(event.parameters); values > MostEventParameters) {
        return fmt::format("its parameters hold {} values, where the game stores at most {}", values,
                           MostEventParameters);
    }
    if (const std::size_t length = JsonUtils::SerializedLength(event); length > LongestStoredEvent) {
        return fmt::format("it is {} bytes long, where the game stores at most {}", length, LongestStoredEvent);
    }
    return std::nullopt;
}

void from_json(const Json& json, StoredPack& stored)
{
    StatsEventPack& pack = stored.Pack;
    pack.clientTimestamp = NumberOf<std::int64_t>(json, "clientTimestamp", 0);
    // One damaged event takes none of the others with it.
    for (const Json& each : json.at("events").get_ref<const Json::array_t&>()) {
        StatsEvent event;
        if (std::optional<std::string> fault = FaultOf(each, event)) {
            if (stored.Dropped++ == 0) {
                stored.FirstFault = *std::move(fault);
            }
        } else {
            pack.events.push_back(std::move(event));
        }
    }
    if (const Json uuid = json.value("uuid", Json()); !uuid.is_null()) {
        pack.uuid = uuid.get<std::string>();
        if (pack.uuid->size() > UuidLength) {
            throw std::length_error("its uuid is longer than any that the game gives");
        }
    }
}

}  // namespace

std::optional<StatsEventPack> ReadPack(std::string_view text, std::string_view file)
{
    PackWeight weight;
    const Json document = text.empty() ? Json() : ParseJson(text, JsonUtils::MaxDepth, &weight);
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
