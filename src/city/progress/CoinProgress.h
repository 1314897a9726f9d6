// How far the player has come with the buildings that cost coins.
#pragma once

#include "Script/Utils/Extention/ExtentionHelper.Collections.h"

#include <vector>

namespace Velmora {

/// Every city before the current one is finished, and none after it is begun.
struct CoinProgress {
    /// One past the last city, once all are finished.
    int CityId = 0;
    /// Of the current city, by building id. Missing entries are 0.
    std::vector<int> Levels;

    int LevelOf(int buildingId) const { return Toolkit::ExtentionHelper::SafeGetAt(Levels, buildingId); }

    /// Whether this holds all that `other` does.
    bool Covers(const CoinProgress& other) const
    {
        if (CityId != other.CityId) {
            return CityId > other.CityId;
        }
        return Toolkit::ExtentionHelper::TraverseArray(other.Levels,
                                                       [this](int id, int level) { return LevelOf(id) >= level; });
    }
};

}  // namespace Velmora
