// The files of analytics events that wait to be sent, as they are read at start.
#include "ads/analytics/StatsEventPack.h"
#include "fuzz/FuzzTarget.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(EventFiles)(std::string_view bytes)
{
    constexpr std::string_view File = "corvex_events.bytes";
    if (bytes.size() > LongestPackFile) {
        return;  // Set aside unread, as its size shows.
    }
    std::optional<StatsEventPack> pack;
    try {
        pack = ReadPack(bytes, File);
    } catch (const std::exception&) {
        return;  // Set aside, as damaged.
    }
    if (!pack) {
        return;
    }
    Require(pack->events.size() <= MostStoredEvents, "{} events are kept", pack->events.size());
    for (const StatsEvent& event : pack->events) {
        const std::size_t length = JsonUtils::Serialize(event).size();
        Require(length <= LongestStoredEvent, "an event of {} bytes is kept", length);
        Require(JsonUtils::SerializedLength(event) == length, "an event of {} bytes is measured at {}", length,
                JsonUtils::SerializedLength(event));
    }
    // What is sent, and stored again after the next event, reads back alike: the game never writes what it refuses.
    const std::string stored = JsonUtils::Serialize(*pack);
    Require(stored == Json(*pack).dump(-1, ' ', false, Json::error_handler_t::replace),
            "the events {} are written otherwise than the library writes them", stored);
    Require(stored.size() <= LongestPackFile, "the pack is stored in {} bytes", stored.size());
    std::optional<StatsEventPack> reread;
    try {
        reread = ReadPack(stored, File);
    } catch (const std::exception& error) {
        Require(false, "the events {} are refused once stored: {}", stored, error.what());
    }
    Require(reread && JsonUtils::Serialize(*reread) == stored, "the events {} read back differently", stored);
}

}  // namespace Velmora::Fuzz
