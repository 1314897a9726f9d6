// Finds the address of an asset by its label and its short name, so that callers need not know the folders.
#pragma once

#include "Script/Utils/Addressable/CachedAddressableMgr.h"
#include "engine/assets/Assets.h"

#include <map>

namespace Velmora::Script::Utils {

namespace IResourceLocationExtention {

/// "City 0.scene" for "Maps/City 0.scene"; nothing for an address without a folder.
std::optional<std::string_view> GetResNameWithExtend(const AssetLocation& location);
/// "City 0"; nothing for an address without a folder or an ending.
std::optional<std::string_view> GetResNameOnly(const AssetLocation& location);

}  // namespace IResourceLocationExtention

class CachedLabelPathsMgr final : public ExternalSettableCache<CachedAddressableMgr> {
public:
    /// By short name. Of two assets with one name, the later counts.
    using Paths = std::map<std::string, AssetLocation, std::less<>>;

    using ExternalSettableCache::ExternalSettableCache;

    template <class Owner = void>
    static CachedLabelPathsMgr& Ins()
    {
        return FennSingleton<CachedLabelPathsMgr, Owner>::Instance();
    }

    /// Joins the labels that are not empty into one label key.
    std::string GenerateKey(const std::vector<std::string>& labels) const;

    /// Starts the load once. The handle is borrowed.
    LocationsHandle AsyncCacheLoadPathsFromLabelKey(const std::string& labelKey);
    LocationsHandle AsyncCacheLoadPathsFromLabel(const std::vector<std::string>& labels);
    LocationsHandle GetCachedHandle(const std::string& labelKey);

    /// Null until the label's load has finished.
    const Paths* GetLoadedPathsFromLabelKey(const std::string& labelKey);
    const Paths* GetLoadedPathsFromLabel(const std::vector<std::string>& labels);
    /// Empty until then, and for an unknown name.
    std::string GetLoadedPath(const std::string& labelKey, std::string_view assetName);

    /// The maps that have been built or handed in so far. An empty key is refused.
    const Paths* TryGetCache(const std::string& labelKey) const;
    bool AddCache(const std::string& labelKey, Paths paths);

    bool ReleaseCache(const std::string& labelKey);
    /// Releases the labels that have been looked into.
    void ClearAllCache();

    std::string LabelsKeySeparator = "_";

private:
    std::map<std::string, Paths> _pathsByLabel;
};

}  // namespace Velmora::Script::Utils
