/*
 * Turns asset addresses into loaded assets and copies of templates. `AsyncCacheLoad` starts a load
 * only when the cache has no valid handle for the key, and the cached variants go through it,
 * while `SyncInstantiate` asks the engine directly. New copies are not entered in `_instantiated`;
 * it holds those whose handles callers have handed over.
 */
#include "Script/Utils/Addressable/CachedAddressableMgr.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace Velmora::Script::Utils {

Handle CachedAddressableMgr::AsyncCacheLoad(const std::string& key)
{
    if (!key.empty() && !GetCacheHandle(key).IsValid()) {
        // Adding refuses a key that exists, so an entry with a dead handle has to leave first, or
        // the new load would not be kept.
        ReleaseCache(key);  // In case a borrower has released it.
        AddCacheHandle(key, Assets::LoadAnyAsync(key));
    }
    return GetCacheHandle(key);
}

Node* CachedAddressableMgr::SyncCacheInstantiate(const std::string& key, Node* parent)
{
    const auto source = SyncCacheLoad<Template>(key);
    return source ? &source->Instantiate(parent) : nullptr;
}

Node* CachedAddressableMgr::SyncInstantiate(const std::string& key, Node* parent)
{
    // The engine shares a template that is loaded, so a cached one is not read again.
    return key.empty() ? nullptr : Assets::Instantiate(key, parent);
}

InstanceHandle CachedAddressableMgr::AsyncCacheInstantiateGo(const std::string& key, Node* parent, Keep keep)
{
    return AsyncCacheLoad(key).IsValid() ? Assets::InstantiateAsync(key, parent, keep) : InstanceHandle();
}

InstanceHandle CachedAddressableMgr::AsyncInstantiateOrGetSole(const std::string& key)
{
    const std::vector<Handle> copies = _instantiated.GetValue(key);
    if (copies.size() == 1 && copies.front().IsValid()) {
        return InstanceHandle(copies.front());
    }
    // Reached with no copy, a dead one or several. Two copies under one key are therefore both
    // released before a new one is requested.
    _instantiated.ReleaseHandle(key);
    return AsyncCacheInstantiateGo(key);
}

bool CachedAddressableMgr::ReleaseInstantiateGos(const std::string& key, bool isAlsoReleaseCache)
{
    const bool isRemoved = _instantiated.ReleaseHandle(key);
    if (isAlsoReleaseCache) {
        ReleaseCache(key);
    }
    return isRemoved;
}

bool CachedAddressableMgr::ReleaseInstantiateGo(const std::string& key, const Handle& handle)
{
    return _instantiated.RemoveFromValueList(key, handle);
}

}  // namespace Velmora::Script::Utils
