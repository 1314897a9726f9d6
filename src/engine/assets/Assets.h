// Loads assets by address or label. An asset is shared by all who hold it, and freed when the last lets go.
#pragma once

#include "engine/assets/Catalogue.h"
#include "engine/assets/Handle.h"
#include "engine/scene/Node.h"

#include <span>
#include <string_view>
#include <vector>

namespace Velmora {

using LocationsHandle = TypedHandle<std::vector<AssetLocation>>;

/// A load that fails logs an error and gives an empty result. So does, silently, an asset that is not a `T`.
namespace Assets {

enum class Merge { Union, Intersection };

std::shared_ptr<Asset> LoadAny(std::string_view address);
Handle LoadAnyAsync(std::string_view address);

template <class T = Asset>
std::shared_ptr<T> Load(std::string_view address)
{
    return std::dynamic_pointer_cast<T>(LoadAny(address));
}

template <class T = Asset>
AssetHandle<T> LoadAsync(std::string_view address)
{
    return AssetHandle<T>(LoadAnyAsync(address));
}

/// A copy of the template under `parent`, or as a root of the active scene.
Node* Instantiate(std::string_view address, Node* parent = nullptr, Keep keep = Keep::LocalPose);
/// Releasing the handle destroys the copy. The load fails, silently, if the parent is gone by then.
InstanceHandle InstantiateAsync(std::string_view address, Node* parent = nullptr, Keep keep = Keep::LocalPose);

/// Where the assets with this label are, in the order of their addresses. `type` keeps only those of that class.
LocationsHandle LocateAsync(std::string_view label, std::string_view type = {});
LocationsHandle LocateAsync(std::span<const std::string> labels, Merge merge, std::string_view type = {});

}  // namespace Assets
}  // namespace Velmora
