// Merges the city's record: the later city wins, and within one city each building keeps its higher level.
#pragma once

#include "core/sync/SyncMerger.h"

#include <vector>

namespace Velmora {

class BuildingDataResolver final : public IConflictResolver {
public:
    void ResolveData(const Json& serverData, Json& localData, Json& localUpdates) const override;

    /// Raises the local entry to the server's. A missing entry counts as 0.
    static void ResolveListItem(std::vector<int>& local, const std::vector<int>& server, std::size_t index);
};

}  // namespace Velmora
