/*
 * Keeps loaded bundles in one cache keyed by name, which Load and LoadAsync fill and Unload and
 * Clean empty. LoadMsgPackFromBundle reads through Load, so the bundle it uses stays cached
 * afterwards.
 */
#include "core/assets/AssetBundleHelper.h"

#include "platform/base/Log.h"

#include <map>

namespace Velmora::AssetBundleHelper {

namespace {

auto& Cache()
{
    // Created on first use. The transparent comparison lets find take a string_view without
    // building a string.
    static std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> bundles;
    return bundles;
}

}  // namespace

std::shared_ptr<AssetBundle> Load(std::string_view bundleName)
{
    if (const auto cached = Cache().find(bundleName); cached != Cache().end()) {
        return cached->second;
    }
    std::shared_ptr<AssetBundle> bundle = LoadWithoutCache(bundleName);
    // A failed load is not cached, so the next call for that name tries again.
    if (bundle) {
        Cache().emplace(bundleName, bundle);
    }
    return bundle;
}

std::shared_ptr<AssetBundle> LoadWithoutCache(std::string_view bundleName)
{
    return AssetBundle::Load(bundleName);
}

Routine LoadAsync(std::vector<std::string_view> bundleNames)
{
    for (const std::string_view name : bundleNames) {
        const BundleHandle load = AssetBundle::LoadAsync(name);
        co_await load;
        if (load.Result()) {
            // An entry already under that name stays, since emplace does not replace it. A failed
            // load is logged, and the loop goes on with the next name.
            Cache().emplace(name, load.Result());
        } else {
            Log::Warning("Failed to load AssetBundle!");
        }
    }
}

bool Unload(std::string_view bundleName)
{
    const auto cached = Cache().find(bundleName);
    if (cached == Cache().end()) {
        return false;
    }
    // This acts on the bundle itself, which other holders of the pointer share, whereas Clean
    // merely drops the cache's own references.
    cached->second->Unload();
    Cache().erase(cached);
    return true;
}

void Clean()
{
    Cache().clear();
}

std::optional<Bytes> LoadMsgPackFromBundle(std::string_view bundleName, std::string_view assetName)
{
    const std::shared_ptr<AssetBundle> bundle = Load(bundleName);
    if (!bundle) {
        Log::Warning("Failed to load AssetBundle : {}", bundleName);
        return std::nullopt;
    }
    return bundle->ReadBytes(assetName);
}

}  // namespace Velmora::AssetBundleHelper
