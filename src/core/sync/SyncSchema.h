// What each key of the synchronised document may hold, and which keys may leave the device.
#pragma once

#include "platform/base/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::SyncSchema {

/// The largest level or count of won levels that the game takes from the document: far beyond any package, and far
/// from where adding one would overflow.
inline constexpr int LargestCount = 1'000'000'000;

/// The largest id of a claim: as far as a number that every JSON reader holds exactly goes.
inline constexpr std::int64_t LargestClaimId = (std::int64_t{1} << 53) - 1;

/// The keys that this device keeps for itself: an upload never carries them, and a copy from the server never
/// replaces them.
bool IsDeviceOnly(std::string_view key);

/// The id that names a claim in the document's dictionaries: decimal, from 1 to `LargestClaimId`.
std::optional<std::int64_t> ClaimIdOf(std::string_view name);

/// Whether the game could have stored the value under the key: of the right kind and within its range, and so is
/// each member of a set or a dictionary, which the game writes as a plain integer. A key that the game does not know
/// takes any value.
bool IsValid(std::string_view key, const Json& value);

/// What the game could have stored of the value under the key. A set or a dictionary keeps the members that it could
/// have, for one damaged member must not take the others with it, and reads each as the game reads a number: 12.0
/// and "12" are 12, and stand as 12 in what it gives, where a set holds each number once. None when there is not even
/// a part: a value of the wrong kind, or a set that holds members and not one that the game could have written.
std::optional<Json> SoundPartOf(std::string_view key, const Json& value);

/// Whether the key's set or dictionary holds what the player owns, of which the device keeps what a copy lost.
bool IsOwned(std::string_view key);

/// The keys of the document that may leave the device, with the sound part of their values: what an upload may carry.
/// Keys that the game does not know, which a newer version may have added, go too.
Json SharedPartOf(const Json& document);

/// What `KeepSoundParts` or `KeepSoundMembers` did to a document, by key.
struct SoundCheck {
    /// Taken out whole, as nothing of them was sound.
    std::vector<std::string> Refused;
    /// Sets and dictionaries of which some members were taken out.
    std::vector<std::string> Trimmed;
    /// Some member was a number written in another form, and now is a plain integer.
    bool IsRewritten = false;

    bool IsChanged() const { return !Refused.empty() || !Trimmed.empty() || IsRewritten; }
};

/// Leaves in a copy only the sound part of each value of a key that the game knows.
SoundCheck KeepSoundParts(Json& copy);

/// Leaves in the device's own document only the sound part of each set and dictionary. Its other values stay as they
/// are, since the game reads each of them as well as it can: a level of "4" is level 4.
SoundCheck KeepSoundMembers(Json& document);

}  // namespace Velmora::SyncSchema
