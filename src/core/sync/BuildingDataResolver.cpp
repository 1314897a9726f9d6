/*
 * Merges the building progress of the server with that on the device. The local data receives the
 * result, and the updates receive the record only when the server lacks part of it. The further
 * city wins outright; within the same city the higher level of each item is kept.
 */
#include "core/sync/BuildingDataResolver.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"

namespace Velmora {

using namespace SyncUserDataKeys;

namespace {

std::vector<int> LevelsOf(const Json& record, std::string_view field)
{
    return TextUtils::ParseInts(DictionaryExtension::GetString(record, field).value_or(""));
}

/// Tells whether the server lacks any of the merged levels.
bool MergeLevels(const Json& server, Json& local, std::string_view field)
{
    const std::vector<int> serverLevels = LevelsOf(server, field);
    std::vector<int> levels = LevelsOf(local, field);
    if (levels == serverLevels) {
        return false;
    }
    // Server {3, 1} and local {2, 2, 1} give {3, 2, 1}, which the server lacks. Local {1, 1} would
    // give {3, 1}, and nothing needs sending.
    for (std::size_t i = 0; i < std::max(levels.size(), serverLevels.size()); ++i) {
        BuildingDataResolver::ResolveListItem(levels, serverLevels, i);
    }
    local[std::string(field)] = TextUtils::FormatInts(levels);
    return levels != serverLevels;
}

/// Tells whether the server lacks anything of the merged record.
bool MergeRecords(const Json& server, Json& local)
{
    const int serverCity = DictionaryExtension::GetInt(server, BUILDING_CITY, 0);
    const int localCity = DictionaryExtension::GetInt(local, BUILDING_CITY, 0);
    if (serverCity > localCity) {
        // Levels belong to their city, so the local ones are dropped, not mixed in.
        local = server;
        return false;
    }
    if (localCity > serverCity) {
        return true;
    }
    const bool lacksLevels = MergeLevels(server, local, BUILDING_LEVELS);
    // Both merges run before the results are combined; joining the calls with `||` would skip this
    // one whenever the first gave true.
    const bool lacksGemLevels = MergeLevels(server, local, BUILDING_GEM_LEVELS);
    return lacksLevels || lacksGemLevels;
}

}  // namespace

void BuildingDataResolver::ResolveData(const Json& serverData, Json& localData, Json& localUpdates) const
{
    // A record that is not a dictionary counts as absent.
    const std::string key(BUILDING);
    const Json* server = DictionaryExtension::GetDictionary(serverData, key);
    if (!DictionaryExtension::GetDictionary(localData, key)) {
        if (server) {
            localData[key] = *server;
        }
    } else if (!server || MergeRecords(*server, localData[key])) {
        // Reached when the server has no record or lacks something. The test for null comes first,
        // which keeps `*server` valid.
        localUpdates[key] = localData[key];
    }
}

void BuildingDataResolver::ResolveListItem(std::vector<int>& local, const std::vector<int>& server, std::size_t index)
{
    // Grows the list with zeros and never shrinks it: local {2} and server {1, 4} at index 1 give
    // {2, 4}.
    local.resize(std::max(local.size(), index + 1));
    local[index] = std::max(local[index], index < server.size() ? server[index] : 0);
}

}  // namespace Velmora
