// What each key of the synchronised document may hold, and which keys may leave the device.
#pragma once

#include "platform/base/JsonFwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::SyncSchema {

/// The largest level or count of won levels that the game takes from the document: far beyond any package, and far
/// from where adding one would overflow.
inline constexpr int LargestCount = 1'000'000'000;

/// The keys that the server keeps for the account. An upload carries these alone.
bool IsShared(std::string_view key);

/// The keys that this device keeps for itself: an upload never carries them, and a copy from the server never
/// replaces them.
bool IsDeviceOnly(std::string_view key);

/// Whether the game could have stored the value under the key: of the right kind and within its range. A key that
/// the game does not know takes any value.
bool IsValid(std::string_view key, const Json& value);

/// The shared keys of the document whose values are valid: what an upload may carry.
Json SharedPartOf(const Json& document);

/// Takes out of a copy the keys that the game knows whose values are not valid, and gives their names.
std::vector<std::string> RemoveInvalid(Json& copy);

}  // namespace Velmora::SyncSchema
