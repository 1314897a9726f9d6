// Authored lists of addresses whose assets are loaded, waited for and released together.
#pragma once

#include "Script/Utils/Addressable/CachedAddressableMgr.h"
#include "Script/Utils/Config/BaseList_SO.h"

namespace Velmora::Script::Utils {

class AssetRefs_SO : public BaseList_SOT<AssetRef> {
public:
    static void Describe(TypeBuilder<AssetRefs_SO>& type);

    /// Its own, unless it has been given one.
    CachedAddressableMgr& CachedAA() { return _externalCache ? *_externalCache : _ownCache; }
    bool IsExternalCache() const { return _externalCache != nullptr; }
    /// The cache must outlive the list. A list that may not load neither loads nor releases, and finds only what
    /// others have put in the cache.
    void SetExternalCache(CachedAddressableMgr& cache, bool isAllowLoad, bool isNeedRelease);

    void LoadAddressableRefs();
    /// Loads what is missing, even when the list may not load.
    void WaitForCompletion();
    void ReleaseAddressableRefs();
    bool CheckIsLoaded() const { return _isLoaded; }

    // These start no load, and are empty until one has finished.

    template <class T>
    std::shared_ptr<T> GetItemRes(int index)
    {
        return CachedAA().GetLoadedRes<T>(GetItem(index).Address);
    }

    template <class T>
    std::shared_ptr<T> GetRandomItemRes()
    {
        return CachedAA().GetLoadedRes<T>(GetRandomItem().Address);
    }

    template <class T>
    std::shared_ptr<T> AscGetItemRes()
    {
        return CachedAA().GetLoadedRes<T>(AscGetItem().Address);
    }

private:
    CachedAddressableMgr _ownCache;
    CachedAddressableMgr* _externalCache = nullptr;
    bool _isLoaded = false;
    bool _allowLoad = true;
};

class AssetRefs_Sprite_SO final : public AssetRefs_SO {
public:
    static void Describe(TypeBuilder<AssetRefs_Sprite_SO>& type);

    std::shared_ptr<Sprite> GetRandomItemSpRes();
};

/// A list of lists. The `Items_` operations on references go to each list of addresses in `AssetRefsList`.
class ListSOsList_SO : public BaseList_SOT<std::shared_ptr<BaseList_SO>> {
public:
    static void Describe(TypeBuilder<ListSOsList_SO>& type);

    bool IsContainAssetRefs() const { return !AssetRefsList.empty(); }
    void Items_SetExternalCache(CachedAddressableMgr& cache, bool isAllowLoad, bool isNeedRelease);
    void Items_LoadAddressableRefs();
    void Items_WaitForCompletion();
    void Items_ReleaseAddressableRefs();
    /// This one goes to `Items`.
    void Items_SetIsDebugging(bool isDebugging);

    std::vector<std::shared_ptr<BaseList_SO>> AssetRefsList;

private:
    void ForEachRefs(const std::function<void(AssetRefs_SO&)>& action) const;
};

class AssetRefsList_SO final : public ListSOsList_SO {
public:
    static void Describe(TypeBuilder<AssetRefsList_SO>& type);
};

}  // namespace Velmora::Script::Utils
