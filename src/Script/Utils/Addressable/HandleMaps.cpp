/*
 * Stores load handles by key, one each or as a list, and releases them through the hooks that the
 * base containers call. The constructors switch that releasing on, and handles that are not valid
 * are refused on entry. Lookups hand out the stored handle without giving up ownership, and a
 * missing key gives a handle that is not valid.
 */
#include "Script/Utils/Addressable/HandleMaps.h"

#include "Script/Utils/Addressable/AsyncOperationHandleExtention.h"

namespace Velmora::Script::Utils {

using AsyncOperationHandleExtention::IfLoaded;

namespace {

bool ReleaseIfValid(const Handle& handle)
{
    // Read before the release, because a handle is no longer valid afterwards.
    const bool isValid = handle.IsValid();
    handle.Release();
    return isValid;
}

}  // namespace

DicWrapperAsyncOperationHandle::DicWrapperAsyncOperationHandle(int capacity) : DicWrapperKeyStr(capacity)
{
    SetTryReleaseWhenOperation(true);
}

bool DicWrapperAsyncOperationHandle::AddHandle(const std::string& runtimeKey, const Handle& handle)
{
    // A key that exists keeps its first handle. The second is refused, and the caller still has to
    // release it.
    return AddIfNotExist(runtimeKey, handle);
}

Handle DicWrapperAsyncOperationHandle::GetHandle(const std::string& runtimeKey)
{
    return GetValue(runtimeKey);
}

Handle DicWrapperAsyncOperationHandle::GetLoadedHandle(const std::string& runtimeKey)
{
    return IfLoaded(GetHandle(runtimeKey));
}

bool DicWrapperAsyncOperationHandle::ReleaseHandle(const std::string& runtimeKey)
{
    return Remove(runtimeKey);
}

void DicWrapperAsyncOperationHandle::ClearAllHandles()
{
    Clear();
}

bool DicWrapperAsyncOperationHandle::InnerReleaseVal(const std::string&, Handle& handle)
{
    return ReleaseIfValid(handle);
}

DicWrapperListAsyncOperationHandle::DicWrapperListAsyncOperationHandle(int capacity) : DicWrapperListVal(capacity)
{
    SetTryReleaseWhenOperation(true);
}

bool DicWrapperListAsyncOperationHandle::AddHandle(const std::string& runtimeKey, const Handle& handle)
{
    return AddToValueList(runtimeKey, handle);
}

Handle DicWrapperListAsyncOperationHandle::GetFirstHandle(const std::string& runtimeKey)
{
    return ExtentionHelper::GetValueListItem(Dic(), runtimeKey, 0);
}

Handle DicWrapperListAsyncOperationHandle::GetFirstLoadedHandle(const std::string& runtimeKey)
{
    // A load that failed counts as finished, so its handle is returned too, with an empty result.
    return IfLoaded(GetFirstHandle(runtimeKey));
}

bool DicWrapperListAsyncOperationHandle::ReleaseHandle(const std::string& runtimeKey)
{
    return Remove(runtimeKey);
}

void DicWrapperListAsyncOperationHandle::ClearAllHandles()
{
    // Releases the handles only while `IsTryReleaseValWhenClear` is on; `AddressableSceneMgr`
    // turns it off for its own map.
    Clear();
}

bool DicWrapperListAsyncOperationHandle::InnerReleaseValueItem(Handle& handle)
{
    return ReleaseIfValid(handle);
}

}  // namespace Velmora::Script::Utils
