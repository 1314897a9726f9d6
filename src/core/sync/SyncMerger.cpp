/*
 * Merges the server's copy into the device's in place and gathers in updates what the server must
 * be sent. A larger primary key decides for the whole document; otherwise Merge walks the keys of
 * both sides, lets a registered resolver go first, copies what one side lacks and leaves shared
 * keys to MergeValues. That calls MergeData for nested dictionaries, so the primary key and the
 * resolvers apply inside them too.
 */
#include "core/sync/SyncMerger.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/sync/SyncSets.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Velmora {

namespace {

std::vector<std::string> KeysOf(const Json& localData, const Json& serverData)
{
    // Copied out because Merge adds to localData while it walks them. Keys {a, b} and {b, c} give
    // a, b, c, so a shared key is merged once.
    std::vector<std::string> keys;
    for (const auto& entry : localData.items()) {
        keys.push_back(entry.key());
    }
    for (const auto& entry : serverData.items()) {
        if (!localData.contains(entry.key())) {
            keys.push_back(entry.key());
        }
    }
    return keys;
}

}  // namespace

void SyncMerger::RegisterConflictResolver(std::string_view key, std::unique_ptr<IConflictResolver> resolver)
{
    // try_emplace leaves the first resolver in place when the key is taken.
    if (!_resolvers.try_emplace(std::string(key), std::move(resolver)).second) {
        throw std::invalid_argument(fmt::format("\"{}\" has a conflict resolver already", key));
    }
}

bool SyncMerger::IsFurther(const Json& copy, const Json& other) const
{
    // Strictly greater, so 7 against 7, or both missing and read as 0, puts neither ahead and the
    // merge goes key by key.
    return !PrimaryKey.empty() &&
           DictionaryExtension::GetInt(copy, PrimaryKey, 0) > DictionaryExtension::GetInt(other, PrimaryKey, 0);
}

bool MergeOutcome::IsTaken(std::string_view key) const
{
    return IsReplaced || std::ranges::find(Taken, key) != Taken.end();
}

Json SyncMerger::MergeData(const Json& serverData, Json& localData) const
{
    Json updates;
    Merge(serverData, localData, updates);
    return updates;
}

MergeOutcome SyncMerger::Merge(const Json& serverData, Json& localData, Json& updates) const
{
    MergeOutcome outcome;
    updates = Json::object();
    if (IsFurther(serverData, localData)) {
        localData = serverData;
        outcome.IsReplaced = true;
        return outcome;
    }
    if (IsFurther(localData, serverData)) {
        updates = localData;
        return outcome;
    }
    for (const std::string& key : KeysOf(localData, serverData)) {
        if (const auto resolver = _resolvers.find(key); resolver != _resolvers.end()) {
            resolver->second->ResolveData(serverData, localData, updates);
        } else if (!serverData.contains(key)) {
            updates[key] = localData[key];
        } else if (!localData.contains(key)) {
            localData[key] = serverData[key];
            outcome.Taken.push_back(key);
        } else if (MergeValues(key, serverData[key], localData[key], updates)) {
            outcome.Taken.push_back(key);
        }
    }
    return outcome;
}

bool SyncMerger::MergeValues(const std::string& key, const Json& server, Json& local, Json& updates) const
{
    Json lacking;
    bool isTaken = false;
    if (server.is_number_integer() && local.is_number_integer()) {
        // One that does not fit in 64 bits reads as 0, as it does from the file.
        const std::int64_t mine = NumberOf<std::int64_t>(local).value_or(0);
        const std::int64_t theirs = NumberOf<std::int64_t>(server).value_or(0);
        if (mine > theirs) {
            lacking = local;
        } else if (theirs > mine) {
            local = server;
            isTaken = true;
        }
    } else if (server.is_array() && local.is_array()) {
        // Lists [1, 2] here and [2, 3] there leave [1, 2, 3] in local and [1] in lacking.
        lacking = SyncSets::Unite(local, server);
    } else if (server.is_object() && local.is_object()) {
        lacking = MergeData(server, local);
    }
    // An untouched null, an empty list and an empty object count as empty, but a number never
    // does, so a local 0 that beats -3 is still sent.
    if (!lacking.empty()) {
        updates[key] = std::move(lacking);
    }
    return isTaken;
}

}  // namespace Velmora
