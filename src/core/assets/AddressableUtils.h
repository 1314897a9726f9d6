// Starts loads by address that last as long as the node they serve.
#pragma once

#include "engine/assets/Assets.h"

namespace Velmora::AddressableUtils {

/// A copy of the template under `parent`. Wait on the handle, or give it a callback.
InstanceHandle AsyncLoadAsSceneObject(std::string_view address, Node* parent);

Handle AsyncLoadAny(Node& owner, std::string_view address);

/// Called off, with its callbacks, if `owner` is destroyed first.
template <class T>
AssetHandle<T> AsyncLoadAs(Node& owner, std::string_view address)
{
    return AssetHandle<T>(AsyncLoadAny(owner, address));
}

// With these two, releasing is up to the caller.

inline InstanceHandle AsyncLoadDontReleaseSceneObject(std::string_view address, Node* parent)
{
    return Assets::InstantiateAsync(address, parent);
}

template <class T>
AssetHandle<T> AsyncLoadDontReleaseAs(std::string_view address)
{
    return Assets::LoadAsync<T>(address);
}

}  // namespace Velmora::AddressableUtils
