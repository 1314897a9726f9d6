// Events as they are stored and sent. The members are named as in the JSON.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "platform/base/Json.h"
#include "platform/vendor/VendorValues.h"

#include <filesystem>
#include <optional>

namespace Velmora {

/// The most events that the game keeps: those waiting, and those being sent, are each a pack of at most this many.
inline constexpr std::size_t MostStoredEvents = 101;

/// No event that the game stores is longer than this, written as JSON; a longer one is dropped. The longest that it
/// logs is a notification's, with two texts of the push message, and the push services hold a message's data to 4,096
/// bytes. JSON writes a byte in at most 6, as the escape of a control character, so the texts take at most 24 KiB, and
/// the names, the version and the numbers around them a few hundred bytes more.
inline constexpr std::size_t LongestStoredEvent = 32 * 1024;

/// No file of events that the game writes is longer: the most events, each as long as it may be and a comma, and room
/// for the pack's time and identifier. About 3 MiB, where a hundred events of a level take some 30 KiB.
inline constexpr std::size_t LongestPackFile = MostStoredEvents * (LongestStoredEvent + 1) + 1024;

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

/// The pack in a file of the data folder: none when the file is missing or empty. Its damaged events are dropped, with
/// one log line for them all. Throws when the file cannot be read, holds no pack, only damaged events or more than the
/// game keeps, or is longer than `LongestPackFile`: the game never wrote it so. Its size is weighed before any of it is
/// read, and its events are counted as they are read, so that no more are built than the game keeps: building 100,000
/// would hold the start for a long while.
std::optional<StatsEventPack> ReadPackFile(const std::filesystem::path& name);

void to_json(Json& json, const StatsEvent& event);
void from_json(const Json& json, StatsEvent& event);
void to_json(Json& json, const StatsEventPack& pack);

}  // namespace Velmora
