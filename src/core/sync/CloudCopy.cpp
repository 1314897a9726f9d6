#include "core/sync/CloudCopy.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/network/NetworkManager.h"
#include "core/sync/SyncSchema.h"
#include "core/sync/SyncSets.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <set>

namespace Velmora {

using namespace SyncUserDataKeys;

namespace {

/// The longest save that a merge may leave: as long as one answer may be, where the game's own documents take a few KB.
constexpr std::size_t MostDocumentBytes = NetworkManager::MostAnswerBytes;

Json WithoutDeviceKeys(const Json& data)
{
    Json shared = Json::object();
    for (const auto& [key, value] : data.items()) {
        if (!SyncSchema::IsDeviceOnly(key)) {
            shared[key] = value;
        }
    }
    return shared;
}

bool IsAmong(const std::vector<std::string>& keys, std::string_view key)
{
    return std::ranges::find(keys, key) != keys.end();
}

/// The copy's keys, each with the sound part of its value, and what was left out; none when its level fails, since
/// neither side could then tell which is further on.
std::optional<Json> SoundCopyOf(const SyncMerger& merger, const Json& payload, std::string_view what,
                                SyncSchema::SoundCheck& check)
{
    Json copy = WithoutDeviceKeys(payload);
    check = SyncSchema::KeepSoundParts(copy);
    for (const std::string& key : check.Refused) {
        Log::Warning("{} holds a damaged \"{}\"", what, key);
    }
    for (const std::string& key : check.Trimmed) {
        Log::Warning("{} holds damaged members of \"{}\", which are left out", what, key);
    }
    return IsAmong(check.Refused, merger.PrimaryKey) ? std::nullopt : std::optional(std::move(copy));
}

/// What the merge must not take from this device: its own entries, and the values of which the copy lacks a sound
/// form.
Json EntriesToKeep(const Json& document, const std::vector<std::string>& refused)
{
    Json kept = Json::object();
    for (const auto& [key, value] : document.items()) {
        if (SyncSchema::IsDeviceOnly(key) || IsAmong(refused, key)) {
            kept[key] = value;
        }
    }
    return kept;
}

/// Which of the device's members of what the player owns stand beside a copy that wins whole.
enum class Standing {
    /// Where the copy's were dropped: every member of a set that lost some, and the value of each name whose value was
    /// dropped, since the member dropped may have been the skin that the player bought.
    WhereDropped,
    /// All of them: every member of each set, and each name's value where the copy's is lower or missing. For a copy
    /// of the same player's on the device, since what the player owns only grows.
    All,
};

/// Mends the merged document with the device's members of what the player owns, under each of `keys`, and puts in
/// `updates` each value that they changed.
void KeepOwnedMembers(const Json& payload, const Json& document, const std::vector<std::string>& keys,
                      Standing standing, Json& merged, Json& updates)
{
    for (const std::string& key : keys) {
        const auto mine = document.find(key);
        if (!SyncSchema::IsOwned(key) || mine == document.end()) {
            continue;
        }
        if (!merged.contains(key)) {
            if (standing == Standing::All) {
                merged[key] = *mine;
            }
            continue;
        }
        Json& theirs = merged[key];
        bool isAdded = false;
        if (theirs.is_array() && mine->is_array()) {
            SyncSets::Unite(theirs, *mine, &isAdded);
        } else if (theirs.is_object() && mine->is_object() && standing == Standing::WhereDropped) {
            for (const auto& copied : payload.at(key).items()) {
                const auto own = mine->find(copied.key());
                if (own != mine->end() && !theirs.contains(copied.key())) {
                    theirs[copied.key()] = *own;
                    isAdded = true;
                }
            }
        } else if (theirs.is_object() && mine->is_object()) {
            for (const auto& [name, level] : mine->items()) {
                const auto copied = theirs.find(name);
                if (copied == theirs.end() || NumberOf<std::int64_t>(*copied) < NumberOf<std::int64_t>(level)) {
                    theirs[name] = level;
                    isAdded = true;
                }
            }
        }
        if (isAdded) {
            updates[key] = theirs;
        }
    }
}

std::vector<std::string> OwnedKeysOf(const Json& document)
{
    std::vector<std::string> owned;
    for (const auto& entry : document.items()) {
        if (SyncSchema::IsOwned(entry.key())) {
            owned.push_back(entry.key());
        }
    }
    return owned;
}

/// The ids of the claims whose money a document's balances hold.
std::set<std::int64_t> ClaimIdsIn(const Json& document)
{
    std::set<std::int64_t> ids;
    if (const auto set = document.find(CLAIM_IDS); set != document.end() && set->is_array()) {
        for (const Json& id : *set) {
            if (const auto number = id.is_number_integer() ? NumberOf<std::int64_t>(id) : std::nullopt) {
                ids.insert(*number);
            }
        }
    }
    return ids;
}

/// Adds a claim's money to the merged document's balances, as the game reads them, and to what is uploaded.
void AddMoney(const Json& money, const Balances& balances, Json& document, Json& updates,
              const std::function<bool(std::string_view balance)>& isHeld)
{
    for (const auto& [balance, amount] : money.items()) {
        const auto fallback = balances.find(balance);
        const int added = std::max(0, NumberOf<int>(amount).value_or(0));
        if (fallback == balances.end() || added == 0 || isHeld(balance)) {
            continue;
        }
        const int taken = std::max(0, DictionaryExtension::GetInt(document, balance, fallback->second));
        document[balance] = SaturatingAdd(taken, added);
        updates[balance] = document[balance];
    }
}

/// Where a copy holds a claim's id, its balances hold the claim's money.
enum class HeldId {
    /// The account's copy: the server holds the money, so the claim is settled.
    Settles,
    /// A kept save: the server may still lack the money, so the claim stays unsent.
    Pays,
};

/// A claim whose id the copy holds needs no money: the copy's balances hold it, and a claim in the account's copy is
/// settled. One whose id it lacks stays unsent, and where the merge took a balance from the copy, its money is added to
/// it again. Either way the merged document goes on holding the money and the id, and so does what is uploaded.
void SettleClaims(const Json& copy, const MergeOutcome& outcome, const std::vector<std::string>& refused,
                  const Balances& balances, HeldId heldId, Json& document, Json& updates)
{
    const Json* noted = DictionaryExtension::GetDictionary(document, UNSENT);
    if (!noted) {
        return;
    }
    // A copy, as the document's members move when members are added.
    const Json unsent = *noted;
    const std::set<std::int64_t> held = ClaimIdsIn(copy);
    // Otherwise the merged balance is this device's, which holds the money.
    const auto isHeld = [&](std::string_view balance) {
        return !outcome.IsTaken(balance) || IsAmong(refused, balance);
    };
    Json left = Json::object();
    for (const auto& [name, money] : unsent.items()) {
        const std::optional<std::int64_t> id = SyncSchema::ClaimIdOf(name);
        if (!id || !money.is_object() || (held.contains(*id) && heldId == HeldId::Settles)) {
            continue;
        }
        left[name] = money;
        if (!held.contains(*id)) {
            AddMoney(money, balances, document, updates, isHeld);
        }
        AddClaimId(document, *id);
        AddClaimId(updates, *id);
    }
    if (left.empty()) {
        document.erase(std::string(UNSENT));
    } else {
        document[std::string(UNSENT)] = std::move(left);
    }
}

/// The claims of a kept save that the device's lacks: each is paid where the merged balance is the device's, which
/// lacks its money, and stays unsent, as it was in the kept save.
void SettleKeptClaims(const Json& kept, const MergeOutcome& outcome, const std::vector<std::string>& refused,
                      const std::set<std::int64_t>& held, const Balances& balances, Json& document)
{
    const Json* unsent = DictionaryExtension::GetDictionary(kept, UNSENT);
    if (!unsent) {
        return;
    }
    // Otherwise the merged balance is the kept save's, which holds the money.
    const auto isHeld = [&](std::string_view balance) {
        return outcome.IsTaken(balance) && !IsAmong(refused, balance);
    };
    Json ignored;
    for (const auto& [name, money] : unsent->items()) {
        const std::optional<std::int64_t> id = SyncSchema::ClaimIdOf(name);
        if (!id || held.contains(*id) || !money.is_object()) {
            continue;
        }
        AddMoney(money, balances, document, ignored, isHeld);
        Json& noted = document[std::string(UNSENT)];
        if (!noted.is_object()) {
            noted = Json::object();
        }
        noted[name] = money;
        AddClaimId(document, *id);
    }
}

/// The claims being paid and the prizes not yet paid of a kept save, each that the device's lacks, so that the start
/// finishes or pays it: a claim by its record and value, a prize by its name. A prize that the device's document held
/// already when the kept one was kept, and the kept one no longer holds, the kept one has paid.
void TakeKeptNotes(const Json& kept, const Json& paidSince, Json& document)
{
    if (Json* prizes = document.contains(PRIZES) ? &document[std::string(PRIZES)] : nullptr;
        prizes && prizes->is_object()) {
        const Json* keptPrizes = DictionaryExtension::GetDictionary(kept, PRIZES);
        for (const Json& name : paidSince) {
            if (name.is_string() && !(keptPrizes && keptPrizes->contains(name.get<std::string>()))) {
                prizes->erase(name.get<std::string>());
            }
        }
        if (prizes->empty()) {
            document.erase(std::string(PRIZES));
        }
    }
    for (const std::string_view key : {CLAIMS, PRIZES}) {
        const Json* theirs = DictionaryExtension::GetDictionary(kept, key);
        if (!theirs || theirs->empty()) {
            continue;
        }
        Json& mine = document[std::string(key)];
        if (!mine.is_object()) {
            mine = Json::object();
        }
        for (const auto& [name, value] : theirs->items()) {
            Json& own = mine[name];
            if (own.is_null()) {
                own = value;
            } else if (key == CLAIMS && own.is_object() && value.is_object()) {
                for (const auto& [claimed, paid] : value.items()) {
                    own.emplace(claimed, paid);
                }
            }
        }
    }
}

/// What a merge of a checked copy left, before the claims.
struct Merged {
    Json Document;
    /// What the server lacks.
    Json Lacking;
    MergeOutcome Outcome;
    /// The keys whose value in the copy failed, and under which the device's value stands.
    std::vector<std::string> Refused;
};

/// Merges the sound part of a copy into the document by the rules for `whose` copy it is: where the copy wins whole,
/// the device's members of what the player owns stand beside it, as `standing` says, only for the account's own.
Merged MergeSoundCopy(const SyncMerger& merger, const Json& copy, const Json& payload,
                      const SyncSchema::SoundCheck& check, CopyOf whose, Standing standing, const Json& document)
{
    Merged merged{.Document = document};
    merged.Outcome = merger.Merge(copy, merged.Document, merged.Lacking);
    const bool isOwn = whose == CopyOf::OwnAccount;
    if (merged.Outcome.IsReplaced && isOwn) {
        // On the same level the merge unites them.
        const std::vector<std::string> owned = standing == Standing::All ? OwnedKeysOf(document) : check.Trimmed;
        KeepOwnedMembers(payload, document, owned, standing, merged.Document, merged.Lacking);
    }
    // On a sign-in, a copy that wins whole leaves nothing of the device's progress in place of its damaged values.
    if (!merged.Outcome.IsReplaced || isOwn) {
        merged.Refused = check.Refused;
    }
    const Json kept = EntriesToKeep(document, merged.Refused);
    for (const auto& [key, value] : kept.items()) {
        if (merged.Outcome.IsReplaced && !SyncSchema::IsDeviceOnly(key)) {
            merged.Lacking[key] = value;  // The server's copy is mended with the value that it lacked.
        }
        merged.Document[key] = value;
    }
    return merged;
}

bool IsTooLong(const Json& document, std::string_view what)
{
    // Each copy is at most one answer long, but what it adds at each exchange would stay.
    if (JsonUtils::Serialize(document).size() <= MostDocumentBytes) {
        return false;
    }
    Log::Warning("{} would make the save longer than any answer", what);
    return true;
}

}  // namespace

void AddClaimId(Json& document, std::int64_t id)
{
    Json& set = document[std::string(CLAIM_IDS)];
    if (!set.is_array()) {
        set = Json::array();
    }
    if (std::ranges::find(set, Json(id)) == set.end()) {
        set.push_back(id);
    }
}

bool MergeCopy(const SyncMerger& merger, const Balances& balances, std::string_view answer, CopyOf whose,
               Json& document, Json& updates)
{
    constexpr std::string_view What = "The account's copy of the progress";

    const std::optional<Json> parsed = JsonUtils::Parse(answer);
    const Json* payload = parsed ? DictionaryExtension::GetDictionary(*parsed, "payload") : nullptr;
    SyncSchema::SoundCheck check;
    const std::optional<Json> copy = payload ? SoundCopyOf(merger, *payload, What, check) : std::nullopt;
    if (!copy) {
        return false;
    }
    Merged merged = MergeSoundCopy(merger, *copy, *payload, check, whose, Standing::WhereDropped, document);
    SettleClaims(*copy, merged.Outcome, merged.Refused, balances, HeldId::Settles, merged.Document, merged.Lacking);
    if (IsTooLong(merged.Document, What)) {
        return false;
    }

    document = std::move(merged.Document);
    updates = SyncSchema::SharedPartOf(merged.Lacking);
    // The server tells by this key whether the upload is out of date.
    if (!updates.empty() && !merger.PrimaryKey.empty() && document.contains(merger.PrimaryKey)) {
        updates[merger.PrimaryKey] = document[merger.PrimaryKey];
    }
    return true;
}

bool MergeKept(const SyncMerger& merger, const Balances& balances, const Json& kept, const Json& pending, CopyOf whose,
               Json& document)
{
    constexpr std::string_view What = "The kept save";

    SyncSchema::SoundCheck check;
    const std::optional<Json> copy = SoundCopyOf(merger, kept, What, check);
    if (!copy) {
        return false;
    }
    // Nothing is uploaded of it here: the next exchange with the server compares the whole save.
    Merged merged = MergeSoundCopy(merger, *copy, kept, check, whose, Standing::All, document);
    SettleClaims(*copy, merged.Outcome, merged.Refused, balances, HeldId::Pays, merged.Document, merged.Lacking);
    SettleKeptClaims(kept, merged.Outcome, merged.Refused, ClaimIdsIn(document), balances, merged.Document);
    TakeKeptNotes(kept, pending, merged.Document);
    if (IsTooLong(merged.Document, What)) {
        return false;
    }
    document = std::move(merged.Document);
    return true;
}

}  // namespace Velmora
