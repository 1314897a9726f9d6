// The rules by which the server's copy of the player's document and the device's become one.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <map>
#include <memory>
#include <string>

namespace Velmora {

/// A merge rule for one key.
class IConflictResolver {
public:
    virtual ~IConflictResolver() = default;

    /// Leaves the key's merged value in `localData`, and what the server must be sent in `localUpdates`.
    virtual void ResolveData(const Json& serverData, Json& localData, Json& localUpdates) const = 0;
};

class SyncMerger {
public:
    /// The side with the larger integer under this key wins whole. Empty for no such key.
    std::string PrimaryKey;

    /// Throws when the key has one already.
    void RegisterConflictResolver(std::string_view key, std::unique_ptr<IConflictResolver> resolver);

    /// Brings `localData` up to date, and gives the object of what the server lacks, which may be empty. With equal
    /// primary keys the larger integer wins, sets are united and dictionaries merge by the same rules.
    Json MergeData(const Json& serverData, Json& localData) const;
    /// Whether the first copy is further on than the other, and so wins whole.
    bool IsFurther(const Json& copy, const Json& other) const;

private:
    void MergeValues(const std::string& key, const Json& server, Json& local, Json& updates) const;

    std::map<std::string, std::unique_ptr<IConflictResolver>> _resolvers;
};

}  // namespace Velmora
