// The files of analytics events that wait to be sent, as they are read at start.
#include "ads/analytics/StatsEventPack.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/Scratch.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(EventFiles)(std::string_view bytes)
{
    const Scratch scratch;
    scratch.Write("corvex_events.bytes", bytes);
    std::optional<StatsEventPack> pack;
    try {
        pack = ReadPackFile("corvex_events.bytes");
    } catch (const std::exception&) {
        return;  // Set aside, as damaged.
    }
    if (!pack) {
        return;
    }
    // What is sent, and stored again after the next event, reads back alike.
    const std::string stored = JsonUtils::Serialize(*pack);
    scratch.Write("corvex_events.bytes", stored);
    const std::optional<StatsEventPack> reread = ReadPackFile("corvex_events.bytes");
    Require(reread && JsonUtils::Serialize(*reread) == stored, "the events {} read back differently", stored);
}

}  // namespace Velmora::Fuzz
