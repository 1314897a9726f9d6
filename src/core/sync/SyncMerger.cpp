#include "core/sync/SyncMerger.h"

#include "Script/Utils/Global/DictionaryExtension.h"

#include <nlohmann/json.hpp>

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

bool SyncMerger::IsFurther(const Json& copy, const Json& other) const
{
    return !PrimaryKey.empty() &&
           DictionaryExtension::GetInt(copy, PrimaryKey, 0) > DictionaryExtension::GetInt(other, PrimaryKey, 0);
}

Json SyncMerger::MergeData(const Json& serverData, Json& localData) const
{
    Json updates = Json::object();
    if (IsFurther(serverData, localData)) {
        localData = serverData;
        return updates;
    }
    if (IsFurther(localData, serverData)) {
        return localData;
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
        if (local.get<std::int64_t>() > server.get<std::int64_t>()) {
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
