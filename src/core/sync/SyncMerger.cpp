#include "core/sync/SyncMerger.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Json.h"

#include <stdexcept>

namespace Velmora {

namespace {

/// 5 and 5.0 are different members.
bool Holds(const Json& set, const Json& member)
{
    return std::any_of(set.begin(), set.end(), [&](const Json& each) {
        return each == member && each.is_number_float() == member.is_number_float();
    });
}

Json ExtrasOf(const Json& set, const Json& other)
{
    Json extras = Json::array();
    for (const Json& member : set) {
        if (!Holds(other, member) && !Holds(extras, member)) {
            extras.push_back(member);
        }
    }
    return extras;
}

/// Gives the members that only the local set had.
Json Unite(const Json& server, Json& local)
{
    Json localExtras = ExtrasOf(local, server);
    const Json serverExtras = ExtrasOf(server, local);
    local.insert(local.end(), serverExtras.begin(), serverExtras.end());
    return localExtras;
}

std::vector<std::string> KeysOf(const Json& localData, const Json& serverData)
{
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
    if (!_resolvers.try_emplace(std::string(key), std::move(resolver)).second) {
        throw std::invalid_argument(fmt::format("\"{}\" has a conflict resolver already", key));
    }
}

Json SyncMerger::MergeData(const Json& serverData, Json& localData) const
{
    Json updates = Json::object();
    if (!PrimaryKey.empty()) {
        const int server = DictionaryExtension::GetInt(serverData, PrimaryKey, 0);
        const int local = DictionaryExtension::GetInt(localData, PrimaryKey, 0);
        if (server > local) {
            localData = serverData;
            return updates;
        }
        if (local > server) {
            return localData;
        }
    }
    for (const std::string& key : KeysOf(localData, serverData)) {
        if (const auto resolver = _resolvers.find(key); resolver != _resolvers.end()) {
            resolver->second->ResolveData(serverData, localData, updates);
        } else if (!serverData.contains(key)) {
            updates[key] = localData[key];
        } else if (!localData.contains(key)) {
            localData[key] = serverData[key];
        } else {
            MergeValues(key, serverData[key], localData[key], updates);
        }
    }
    return updates;
}

void SyncMerger::MergeValues(const std::string& key, const Json& server, Json& local, Json& updates) const
{
    Json lacking;
    if (server.is_number_integer() && local.is_number_integer()) {
        // One that does not fit in 64 bits reads as 0, as it does from the file.
        if (NumberOf<std::int64_t>(local).value_or(0) > NumberOf<std::int64_t>(server).value_or(0)) {
            lacking = local;
        } else {
            local = server;
        }
    } else if (server.is_array() && local.is_array()) {
        lacking = Unite(server, local);
    } else if (server.is_object() && local.is_object()) {
        lacking = MergeData(server, local);
    }
    if (!lacking.empty()) {
        updates[key] = std::move(lacking);
    }
}

}  // namespace Velmora
