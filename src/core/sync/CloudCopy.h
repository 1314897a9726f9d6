// What a copy of the account's document, as the server answers it, makes of the device's.
#pragma once

#include "core/sync/SyncMerger.h"

#include <map>
#include <string>
#include <string_view>

namespace Velmora {

/// The balances to which claims add, each with what the game reads when the document lacks it.
using Balances = std::map<std::string, int, std::less<>>;

/// Merges the copy that `answer` holds into `document`, checking each of its values first and giving back what claims
/// added that the copy lacks, and leaves in `updates` what the server must be sent, with the primary key, or nothing.
/// Touches nothing but its arguments, so that it may run off the main thread. False, with `document` as it was, when
/// the answer holds no copy that the game can take, which counts as a failed fetch.
bool MergeCopy(const SyncMerger& merger, const Balances& balances, std::string_view answer, Json& document,
               Json& updates);

/// Puts a claim's id in the document's set of them, making the set if there is none.
void AddClaimId(Json& document, std::int64_t id);

}  // namespace Velmora
