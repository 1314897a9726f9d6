// Starts the load of an asset once, and keeps the asset until its owner lets go of it.
#pragma once

#include "Script/Utils/Addressable/HandleMaps.h"
#include "Script/Utils/Values/FennSingleton.h"
#include "engine/scene/Node.h"

namespace Velmora::Script::Utils {

/// A key is an asset's address. The handles it gives are borrowed: never release one. A load that fails stays cached,
/// with an empty result.
class CachedAddressableMgr final : public ExternalSettableCache<AsyncOperationCache> {
public:
    using ExternalSettableCache::ExternalSettableCache;

    /// One for each owner, so that an owner releases only its own loads. A declaration of the owner is enough.
    template <class Owner = void>
    static CachedAddressableMgr& Ins()
    {
        return FennSingleton<CachedAddressableMgr, Owner>::Instance();
    }

    int CacheCount() { return CacheIns().Count(); }
    bool AddCacheHandle(const std::string& key, const Handle& handle) { return CacheIns().AddCache(key, handle); }
    Handle GetCacheHandle(const std::string& key) { return CacheIns().GetCache(key); }
    Handle GetLoadedResHandle(const std::string& key) { return CacheIns().GetLoadedCache(key); }
    bool ReleaseCache(const std::string& key) { return CacheIns().ReleaseCache(key); }
    void ClearAllCaches() { CacheIns().ClearAllCaches(); }

    /// No handle for an empty key.
    Handle AsyncCacheLoad(const std::string& key);

    /// Starts no load: empty until one has finished.
    template <class T = Asset>
    std::shared_ptr<T> GetLoadedRes(const std::string& key)
    {
        return std::dynamic_pointer_cast<T>(GetLoadedResHandle(key).Result());
    }

    /// Waits for the cached load. Empty when it fails.
    template <class T = Asset>
    std::shared_ptr<T> SyncCacheLoad(const std::string& key)
    {
        return std::dynamic_pointer_cast<T>(AsyncCacheLoad(key).Wait());
    }

    /// By the asset's name among those of a label that `CachedLabelPathsMgr` has loaded.
    template <class T = Asset>
    std::shared_ptr<T> SyncCacheLoad(auto& labelPaths, const std::string& labelName, const std::string& assetName)
    {
        return SyncCacheLoad<T>(labelPaths.GetLoadedPath(labelName, assetName));
    }

    /// A copy of the template, which stays cached.
    Node* SyncCacheInstantiate(const std::string& key, Node* parent = nullptr);
    /// The same, but a template that is not cached yet is not kept.
    Node* SyncInstantiate(const std::string& key, Node* parent = nullptr);

    template <class T>
    T* SyncInstantiateGoAndGetComp(const std::string& key, Node* parent = nullptr)
    {
        Node* copy = SyncInstantiate(key, parent);
        return copy ? copy->Get<T>() : nullptr;
    }

    /// Also caches the template. This handle is the caller's.
    InstanceHandle AsyncCacheInstantiateGo(const std::string& key, Node* parent = nullptr, Keep keep = Keep::LocalPose);
    /// The one copy that `CachedAsyncInstantiated` holds under the key; failing that, a new one.
    InstanceHandle AsyncInstantiateOrGetSole(const std::string& key);

    /// Copies whose handles have been handed over. Releasing one destroys its node.
    DicWrapperListAsyncOperationHandle& CachedAsyncInstantiated() { return _instantiated; }
    bool ReleaseInstantiateGos(const std::string& key, bool isAlsoReleaseCache);
    bool ReleaseInstantiateGo(const std::string& key, const Handle& handle);

private:
    DicWrapperListAsyncOperationHandle _instantiated;
};

}  // namespace Velmora::Script::Utils
