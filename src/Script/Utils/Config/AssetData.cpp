/*
 * Registers the asset records and the configuration assets around them under the names used for
 * their fields. Each configuration asset also takes in the description of its base, so
 * SpriteConfigPath_SO needs no field of its own.
 */
#include "Script/Utils/Config/AssetData.h"

#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

VELMORA_DATA_ASSET(AssetData_SO);
VELMORA_DATA_ASSET(AssetDataPath_SO);
VELMORA_DATA_ASSET(SpriteConfigPath_SO);

void AssetDataPath::Describe(TypeBuilder<AssetDataPath>& type)
{
    type.Field("AssetGot", &AssetDataPath::AssetGot)
        .Field("AssetBundleName", &AssetDataPath::AssetBundleName)
        .Field("AssetName", &AssetDataPath::AssetName)
        .Field("AssetPath", &AssetDataPath::AssetPath);
}

void AssetData::Describe(TypeBuilder<AssetData>& type)
{
    // An asset loaded through DataPath is stored in this same member, and once it is filled
    // DataPath is no longer consulted.
    type.Field("Asset", &AssetData::_asset).Field("DataPath", &AssetData::DataPath);
}

void AssetData_SO::Describe(TypeBuilder<AssetData_SO>& type)
{
    type.Base<Base_SO>().Field("Data", &AssetData_SO::Data);
}

void AssetDataPath_SO::Describe(TypeBuilder<AssetDataPath_SO>& type)
{
    type.Base<Base_SO>().Field("AssetDataPathIns", &AssetDataPath_SO::AssetDataPathIns);
}

void SpriteConfigPath_SO::Describe(TypeBuilder<SpriteConfigPath_SO>& type)
{
    type.Base<AssetDataPath_SO>();
}

}  // namespace Velmora::Script::Utils
