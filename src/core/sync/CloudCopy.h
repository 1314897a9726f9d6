// What a copy of the player's document, as the server answers it or as this device kept it, makes of the device's.
#pragma once

#include "core/sync/SyncMerger.h"

#include <map>
#include <string>
#include <string_view>

namespace Velmora {

/// The balances to which claims add, each with what the game reads when the document lacks it.
using Balances = std::map<std::string, int, std::less<>>;

/// Whose progress a copy from the server is, beside the device's.
enum class CopyOf {
    /// The account whose progress the device's save holds: where members of what the player owns were dropped from a
    /// copy that wins whole, the device's stand beside its sound ones, and the device's value of a key that failed
    /// stands in for the copy's.
    OwnAccount,
    /// An account with which the save was never merged, as at a sign-in: a copy that wins whole is taken with its
    /// sound parts alone, and nothing of the device's stands in for what was dropped.
    AnotherAccount,
};

/// Merges the copy that `answer` holds into `document`, checking each of its values first and giving back what claims
/// added that the copy lacks, and leaves in `updates` what the server must be sent, with the primary key, or nothing.
/// Touches nothing but its arguments, so that it may run off the main thread. False, with `document` as it was, when
/// the answer holds no copy that the game can take, which counts as a failed fetch.
bool MergeCopy(const SyncMerger& merger, const Balances& balances, std::string_view answer, CopyOf whose,
               Json& document, Json& updates);

/// Takes into `document` a save that this device could not read once, and kept: of the account whose progress
/// `document` holds, by the rules of a copy of the account's own, but that every member of what the player owns on the
/// device stands where the kept save wins whole, since it may have been bought since; of another, as a copy of it is
/// taken at a sign-in. The claims and prizes of each side are paid once: `pending` names the prizes that the document
/// held unpaid when the kept save was kept. False, with `document` as it was, when the kept save holds nothing that
/// the game can take.
bool MergeKept(const SyncMerger& merger, const Balances& balances, const Json& kept, const Json& pending, CopyOf whose,
               Json& document);

/// Puts a claim's id in the document's set of them, making the set if there is none.
void AddClaimId(Json& document, std::int64_t id);

}  // namespace Velmora
