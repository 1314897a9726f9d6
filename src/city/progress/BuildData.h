// Names one building. It holds no level of its own: every answer comes from the player's present progress.
#pragma once

#include "city/table/BuildSetting.h"

namespace Velmora {

/// Built, for sale, or not to be had yet.
enum class BuildingState { Unlock, CanBuy, Lock };
VELMORA_ENUM(BuildingState, Unlock, CanBuy, Lock);

struct BuildData {
    /// Coin buildings come up for sale this many at a time.
    static constexpr int BUILDING_COUNT_EACH_GROUP = 3;

    int CityId = 0;
    int Id = 0;

    /// Null for a building that is not in the table, whose level is 0 and top level -1.
    const BuildSetting* UnlockSetting() const;
    bool IsGemBuilding() const;

    int Level() const;
    int GetMaxLevel() const;
    bool IsMaxLevel() const { return Level() >= GetMaxLevel(); }
    /// 0 at the top level, and for an upgrade that is free.
    int GetUpgradePrice() const;
    /// There is a next level, and the player has the money for it.
    bool CanAffordUpgrade() const;

    BuildingState GetState() const;
    bool IsLocked() const { return GetState() == BuildingState::Lock; }
    /// How many of the city's coin buildings must be finished before this one's group opens.
    int GetCountOfTargetUnlock() const { return Id / BUILDING_COUNT_EACH_GROUP * BUILDING_COUNT_EACH_GROUP; }
};

}  // namespace Velmora
