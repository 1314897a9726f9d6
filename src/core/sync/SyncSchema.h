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

/// Whether the game could have stored the value under the key: of the right kind and within its range. A key that
/// the game does not know takes any value.
bool IsValid(std::string_view key, const Json& value);

/// The keys of the document that may leave the device, with valid values: what an upload may carry. Keys that the
/// game does not know, which a newer version may have added, go too.
Json SharedPartOf(const Json& document);

/// Takes out of a copy the keys that the game knows whose values are not valid, and gives their names.
std::vector<std::string> RemoveInvalid(Json& copy);

}  // namespace Velmora::SyncSchema
