// Owners of load handles. A handle that one accepts is released when its key is removed or the owner is cleared; one
// that it refuses stays the caller's.
#pragma once

#include "Script/Utils/Collections/DicWrapperListVal.h"
#include "engine/assets/Handle.h"

namespace Velmora::Script::Utils {

/// One handle for each key.
class DicWrapperAsyncOperationHandle final : public DicWrapperKeyStr<Handle> {
public:
    explicit DicWrapperAsyncOperationHandle(int capacity = 0);

    bool AddHandle(const std::string& runtimeKey, const Handle& handle);
    Handle GetHandle(const std::string& runtimeKey);
    Handle GetLoadedHandle(const std::string& runtimeKey);
    bool ReleaseHandle(const std::string& runtimeKey);
    void ClearAllHandles();

private:
    bool InnerCheckValue(const std::string&, const Handle& handle) const override { return handle.IsValid(); }
    bool InnerReleaseVal(const std::string&, Handle& handle) override;
};

/// A list of handles for each key.
class DicWrapperListAsyncOperationHandle final : public DicWrapperListVal<std::string, Handle> {
public:
    explicit DicWrapperListAsyncOperationHandle(int capacity = 0);

    bool AddHandle(const std::string& runtimeKey, const Handle& handle);
    Handle GetFirstHandle(const std::string& runtimeKey);
    /// The rest of the list is not consulted.
    Handle GetFirstLoadedHandle(const std::string& runtimeKey);
    bool ReleaseHandle(const std::string& runtimeKey);
    void ClearAllHandles();

private:
    bool InnerCheckKey(const std::string& key) const override { return !key.empty(); }
    bool InnerCheckValueItem(const std::string&, const Handle& handle) const override { return handle.IsValid(); }
    bool InnerReleaseValueItem(Handle& handle) override;
};

/// The storage of an asset cache, whose map several caches can share.
class AsyncOperationCache final : public ExternalSettableCache<DicWrapperAsyncOperationHandle> {
public:
    using ExternalSettableCache::ExternalSettableCache;

    int Count() { return CacheIns().Count(); }
    bool AddCache(const std::string& runtimeKey, const Handle& handle)
    {
        return CacheIns().AddHandle(runtimeKey, handle);
    }
    Handle GetCache(const std::string& runtimeKey) { return CacheIns().GetHandle(runtimeKey); }
    Handle GetLoadedCache(const std::string& runtimeKey) { return CacheIns().GetLoadedHandle(runtimeKey); }
    bool ReleaseCache(const std::string& runtimeKey) { return CacheIns().ReleaseHandle(runtimeKey); }
    void ClearAllCaches() { CacheIns().ClearAllHandles(); }
};

}  // namespace Velmora::Script::Utils
