#include "core/sync/CloudCopy.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/network/NetworkManager.h"
#include "core/sync/SyncSchema.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <set>
#include <unordered_set>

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

/// Where members of a set or a dictionary of what the player owns were dropped from a copy that wins whole, the
/// device's own stand beside the copy's sound ones, since the copy's may have been among them: every member of a set,
/// and the value of each name whose value was dropped. The account's copy is mended with the result.
void KeepOwnedMembers(const Json& payload, const Json& document, const std::vector<std::string>& trimmed, Json& merged,
                      Json& updates)
{
    for (const std::string& key : trimmed) {
        const auto mine = document.find(key);
        if (!SyncSchema::IsOwned(key) || mine == document.end()) {
            continue;
        }
        Json& theirs = merged[key];
        bool isAdded = false;
        if (theirs.is_array() && mine->is_array()) {
            std::unordered_set<std::int64_t> held;
            for (const Json& member : theirs) {
                held.insert(NumberOf<std::int64_t>(member).value_or(0));
            }
            for (const Json& member : *mine) {
                const std::optional<std::int64_t> number = NumberOf<std::int64_t>(member);
                if (number && held.insert(*number).second) {
                    theirs.push_back(*number);
                    isAdded = true;
                }
            }
        } else if (theirs.is_object() && mine->is_object()) {
            for (const auto& copied : payload.at(key).items()) {
                const auto own = mine->find(copied.key());
                if (own != mine->end() && !theirs.contains(copied.key())) {
                    theirs[copied.key()] = *own;
                    isAdded = true;
                }
            }
        }
        if (isAdded) {
            updates[key] = theirs;
        }
    }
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

/// A claim whose id the copy holds is settled: the copy's balances hold its money. One whose id it lacks stays
/// unsent, and where the merge took a balance from the copy, its money is added to it again. Either way the merged
/// document goes on holding the money and the id, and so does what is uploaded.
void SettleClaims(const Json& copy, const MergeOutcome& outcome, const std::vector<std::string>& refused,
                  const Balances& balances, Json& document, Json& updates)
{
    const Json* noted = DictionaryExtension::GetDictionary(document, UNSENT);
    if (!noted) {
        return;
    }
    // A copy, as the document's members move when members are added.
    const Json unsent = *noted;
    const std::set<std::int64_t> settled = ClaimIdsIn(copy);
    Json left = Json::object();
    for (const auto& [name, money] : unsent.items()) {
        const std::optional<std::int64_t> id = SyncSchema::ClaimIdOf(name);
        if (!id || settled.contains(*id) || !money.is_object()) {
            continue;
        }
        left[name] = money;
        for (const auto& [balance, amount] : money.items()) {
            const auto fallback = balances.find(balance);
            const int added = std::max(0, NumberOf<int>(amount).value_or(0));
            if (fallback == balances.end() || added == 0 || !outcome.IsTaken(balance) || IsAmong(refused, balance)) {
                continue;  // The merged balance is this device's, which holds the money.
            }
            const int taken = std::max(0, DictionaryExtension::GetInt(document, balance, fallback->second));
            document[balance] = SaturatingAdd(taken, added);
            updates[balance] = document[balance];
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

bool MergeCopy(const SyncMerger& merger, const Balances& balances, std::string_view answer, Json& document,
               Json& updates)
{
    const std::optional<Json> parsed = JsonUtils::Parse(answer);
    const Json* payload = parsed ? DictionaryExtension::GetDictionary(*parsed, "payload") : nullptr;
    if (!payload) {
        return false;
    }
    Json copy = WithoutDeviceKeys(*payload);
    const SyncSchema::SoundCheck check = SyncSchema::KeepSoundParts(copy);
    const std::vector<std::string>& refused = check.Refused;
    for (const std::string& key : refused) {
        Log::Warning("The account's copy of the progress holds a damaged \"{}\"", key);
    }
    for (const std::string& key : check.Trimmed) {
        Log::Warning("The account's copy of the progress holds damaged members of \"{}\", which are left out", key);
    }
    if (IsAmong(refused, merger.PrimaryKey)) {
        return false;  // Neither side can tell which of them is further on.
    }

    Json merged = document;
    Json lacking;
    const MergeOutcome outcome = merger.Merge(copy, merged, lacking);
    if (outcome.IsReplaced) {
        KeepOwnedMembers(*payload, document, check.Trimmed, merged,
                         lacking);  // On the same level the merge unites them.
    }
    const Json kept = EntriesToKeep(document, refused);
    for (const auto& [key, value] : kept.items()) {
        if (outcome.IsReplaced && !SyncSchema::IsDeviceOnly(key)) {
            lacking[key] = value;  // The server's copy is mended with the value that it lacked.
        }
        merged[key] = value;
    }
    SettleClaims(copy, outcome, refused, balances, merged, lacking);
    // Each copy that the server gives is at most one answer long, but what it adds at each exchange would stay.
    if (JsonUtils::Serialize(merged).size() > MostDocumentBytes) {
        Log::Warning("The account's copy of the progress would make the save longer than any answer");
        return false;
    }

    document = std::move(merged);
    updates = SyncSchema::SharedPartOf(lacking);
    // The server tells by this key whether the upload is out of date.
    if (!updates.empty() && !merger.PrimaryKey.empty() && document.contains(merger.PrimaryKey)) {
        updates[merger.PrimaryKey] = document[merger.PrimaryKey];
    }
    return true;
}

}  // namespace Velmora
