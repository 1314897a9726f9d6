// Events as they are stored and sent. The members are named as in the JSON.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "platform/base/Json.h"
#include "platform/vendor/VendorValues.h"

#include <optional>

namespace Velmora {

/// The most events that the game keeps: those waiting, and those being sent, are each a pack of at most this many.
inline constexpr std::size_t MostStoredEvents = 101;

/// No event that the game stores is longer than this, written as JSON; a longer one is dropped. The longest that it
/// logs is a notification's, with two texts of the push message, and the push services hold a message's data to 4,096
/// bytes. JSON writes a byte in at most 6, as the escape of a control character, so the texts take at most 24 KiB, and
/// the names, the version and the numbers around them a few hundred bytes more.
inline constexpr std::size_t LongestStoredEvent = 32 * 1024;

/// A pack's uuid, such as "0b6c5c1e-8a7f-4d55-9a3e-2f1d7c9b4e60".
inline constexpr std::size_t UuidLength = 36;

/// No event that the game stores has more parameters; one with more is dropped. A level's events have nine.
inline constexpr std::size_t MostEventParameters = 16;

/// No file of events that the game writes is longer: the most events, each as long as it may be and a comma, and room
/// for the pack's time and identifier. About 3 MiB, where a hundred events of a level take some 30 KiB.
inline constexpr std::size_t LongestPackFile = MostStoredEvents * (LongestStoredEvent + 1) + 1024;

/// No file of events that the game writes holds more values, counted at every depth: the pack and its three members,
/// and the most events, each a record of four members, one of which holds as many parameters as an event may have. Some
/// two thousand, where `LongestPackFile` has room for a million and a half.
inline constexpr std::size_t MostStoredValues = 4 + MostStoredEvents * (1 + 4 + MostEventParameters);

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
    /// Given with the first event, in the standard form of `UuidLength` characters. By it the server knows a pack that
    /// it has had before.
    std::optional<std::string> uuid;
};

/// An object with the values in their order.
Json ToJsonObject(const Platform::NamedValues& values);

/// The pack that the text of a file of events holds: none when it is empty. Its damaged events, and those longer than
/// the game stores, are dropped, with one log line for them all that names the file. Throws when it holds no pack, only
/// such events, more events than the game keeps or more values than they can hold: the game never wrote it so. Its
/// events and values are counted as they are read, so that no more of them are built than the game's events hold: a
/// million empty ones, or a million and a half numbers in one, would hold the start for half a second.
std::optional<StatsEventPack> ReadPack(std::string_view text, std::string_view file);

void to_json(Json& json, const StatsEvent& event);
void from_json(const Json& json, StatsEvent& event);
void to_json(Json& json, const StatsEventPack& pack);

}  // namespace Velmora
