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
    // What is sent, and stored again after the next event, reads back alike.
    const std::string stored = JsonUtils::Serialize(*pack);
    const std::optional<StatsEventPack> reread = ReadPack(stored, File);
    Require(reread && JsonUtils::Serialize(*reread) == stored, "the events {} read back differently", stored);
}

}  // namespace Velmora::Fuzz
