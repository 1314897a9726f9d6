// The catalogue of every skin in the game.
#pragma once

#include "skins/catalogue/SkinData.h"

namespace Velmora::Script::Skin {

/// Unless it says otherwise, an operation throws `std::out_of_range` for a type that is not real.
class AllSkinData {
public:
    AllSkinData();

    /// With the game's own table of that type.
    static std::unique_ptr<SkinData> CreateSkinData(SkinType type);

    /// Null for a type that is not real.
    SkinData* GetSkinData(SkinType type) const { return IsRealSkinType(type) ? _skinDatas[type].get() : nullptr; }
    void SetSkinData(SkinType type, std::unique_ptr<SkinData> data) { _skinDatas[type] = std::move(data); }

    const SkinInfos& GetSkinRawInfos(SkinType type) const { return _skinDatas[type]->RawData(); }
    const ArrangedSkins& GetArrangedData(SkinType type) const { return _skinDatas[type]->ArrangedData(); }

    /// The cars and themes that levels award, in the order they are reached; at the same level, the car first.
    SkinInfos SortedCarAndTheme;

private:
    void SortCarAndThemeData();

    PerSkinType<std::unique_ptr<SkinData>> _skinDatas;
};

}  // namespace Velmora::Script::Skin
