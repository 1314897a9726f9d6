// The rules by which the server's copy of the player's document and the device's become one.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

/// A merge rule for one key.
class IConflictResolver {
public:
    virtual ~IConflictResolver() = default;

    /// Leaves the key's merged value in `localData`, and what the server must be sent in `localUpdates`.
    virtual void ResolveData(const Json& serverData, Json& localData, Json& localUpdates) const = 0;
};

/// What a merge of two whole documents did to the device's.
struct MergeOutcome {
    /// The server's copy was further on, and took the place of the device's.
    bool IsReplaced = false;
    /// Otherwise, the keys whose merged value is the server's, where the device's held another or none.
    std::vector<std::string> Taken;

    /// Whether the document now holds the server's value under the key, or lacks the key as the server's copy does.
    bool IsTaken(std::string_view key) const;
};

/// Copies share their rules, which keep no state, so a copy can merge off the main thread.
class SyncMerger {
public:
    /// The side with the larger integer under this key wins whole. Empty for no such key.
    std::string PrimaryKey;

    /// Throws when the key has one already.
    void RegisterConflictResolver(std::string_view key, std::unique_ptr<IConflictResolver> resolver);

    /// Brings `localData` up to date, and gives the object of what the server lacks, which may be empty. With equal
    /// primary keys the larger integer wins, sets are united and dictionaries merge by the same rules.
    Json MergeData(const Json& serverData, Json& localData) const;
    /// As `MergeData`, leaving what the server lacks in `updates`, and tells which of the device's values gave way.
    MergeOutcome Merge(const Json& serverData, Json& localData, Json& updates) const;
    /// Whether the first copy is further on than the other, and so wins whole.
    bool IsFurther(const Json& copy, const Json& other) const;

private:
    /// True when the server's value takes the local one's place.
    bool MergeValues(const std::string& key, const Json& server, Json& local, Json& updates) const;

    std::map<std::string, std::shared_ptr<const IConflictResolver>> _resolvers;
};

}  // namespace Velmora
