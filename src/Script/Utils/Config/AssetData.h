// Records that name one asset, outright or by its bundle, and the configuration assets that hold such a record.
#pragma once

#include "Script/Utils/Config/BaseList_SO.h"
#include "engine/assets/AssetBundle.h"

namespace Velmora::Script::Utils {

struct AssetDataPath {
    static void Describe(TypeBuilder<AssetDataPath>& type);

    /// Loads it anew on every call.
    template <class T = Asset>
    std::shared_ptr<T> GetAsset() const
    {
        if (AssetGot) {
            return std::dynamic_pointer_cast<T>(AssetGot);
        }
        const std::string& name = AssetPath.empty() ? AssetName : AssetPath;
        const auto bundle = AssetBundleName.empty() || name.empty() ? nullptr : AssetBundle::Load(AssetBundleName);
        return bundle ? bundle->LoadAsset<T>(name) : nullptr;
    }

    std::shared_ptr<Asset> AssetGot;
    std::string AssetBundleName;
    std::string AssetName;
    std::string AssetPath;
};

class AssetData {
public:
    static void Describe(TypeBuilder<AssetData>& type);

    /// The authored asset or, without one, that of `DataPath`, loaded once.
    template <class T = Asset>
    std::shared_ptr<T> GetAsset()
    {
        if (!_asset) {
            _asset = DataPath.GetAsset<T>();
        }
        return std::dynamic_pointer_cast<T>(_asset);
    }

    AssetDataPath DataPath;

private:
    std::shared_ptr<Asset> _asset;
};

class AssetData_SO final : public Base_SO {
public:
    static void Describe(TypeBuilder<AssetData_SO>& type);

    AssetData Data;
};

class AssetDataPath_SO : public Base_SO {
public:
    static void Describe(TypeBuilder<AssetDataPath_SO>& type);

    AssetDataPath AssetDataPathIns;
};

class SpriteConfigPath_SO final : public AssetDataPath_SO {
public:
    static void Describe(TypeBuilder<SpriteConfigPath_SO>& type);

    std::shared_ptr<SpriteList_SO> GetSpAsset() const { return AssetDataPathIns.GetAsset<SpriteList_SO>(); }
};

}  // namespace Velmora::Script::Utils
