// Loads the game's bundles by name, and keeps them open until they are unloaded.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Routine.h"

namespace Velmora::AssetBundleHelper {

/// Empty when there is no such bundle.
std::shared_ptr<AssetBundle> Load(std::string_view bundleName);
/// The caller alone holds it.
std::shared_ptr<AssetBundle> LoadWithoutCache(std::string_view bundleName);
/// One after the other. The names must outlive the routine.
Routine LoadAsync(std::vector<std::string_view> bundleNames);

/// False when the bundle is not in the cache. An asset of it lives on for as long as anything uses it, and no longer.
bool Unload(std::string_view bundleName);
/// Empties the cache. Whoever holds a bundle can go on using it.
void Clean();

std::optional<Bytes> LoadMsgPackFromBundle(std::string_view bundleName, std::string_view assetName);

/// `read` makes the record from the bytes.
template <class T, class Read>
std::optional<T> LoadMsgPack(std::string_view bundleName, std::string_view assetName, Read read)
{
    const std::optional<Bytes> bytes = LoadMsgPackFromBundle(bundleName, assetName);
    return bytes ? std::optional<T>(read(*bytes)) : std::nullopt;
}

}  // namespace Velmora::AssetBundleHelper
