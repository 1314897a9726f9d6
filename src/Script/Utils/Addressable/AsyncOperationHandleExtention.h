// What `Handle` does not answer itself. A handle that is not valid stands for "none" throughout the toolkit.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/assets/Handle.h"

namespace Velmora::Script::Utils::AsyncOperationHandleExtention {

inline bool IsRunning(const Handle& handle)
{
    return !handle.IsDone();
}

/// The handle once its load has finished, well or badly; none before.
inline Handle IfLoaded(const Handle& handle)
{
    return handle.IsDone() ? handle : Handle();
}

/// False, and nothing is subscribed, for an empty callback or no handle.
template <class AnyHandle>
bool AddCompleted(const AnyHandle& handle, typename AnyHandle::Callback callback)
{
    const bool canSubscribe = callback && handle.IsValid();
    if (canSubscribe) {
        handle.OnCompleted(std::move(callback));
    }
    return canSubscribe;
}

/// The same, in place of whatever `subscription` held, so that repeated calls leave one listener.
template <class AnyHandle>
bool AddCompletedSingularly(const AnyHandle& handle, Connection& subscription, typename AnyHandle::Callback callback)
{
    const bool canSubscribe = callback && handle.IsValid();
    if (canSubscribe) {
        subscription = handle.Subscribe(std::move(callback));
    }
    return canSubscribe;
}

}  // namespace Velmora::Script::Utils::AsyncOperationHandleExtention
