/*
 * Builds a map from short names to locations for each label key, on the first lookup after the
 * label's load has succeeded. The load handles live in the cache underneath and the maps in
 * `_pathsByLabel`, so a label has to be loaded before a lookup can find anything; lookups start no
 * load themselves. Releasing a label drops its handle and its map together.
 */
#include "Script/Utils/Addressable/CachedLabelPathsMgr.h"

#include "Script/Utils/Extention/ExtentionHelper.Values.h"

namespace Velmora::Script::Utils {

std::optional<std::string_view> IResourceLocationExtention::GetResNameWithExtend(const AssetLocation& location)
{
    return ExtentionHelper::SubStringAfterRFind(location.Address, "/");
}

std::optional<std::string_view> IResourceLocationExtention::GetResNameOnly(const AssetLocation& location)
{
    // An address without a folder turns into an empty name here, which has no ending either, so
    // the result is again nothing.
    return ExtentionHelper::SubStringWithSeparatorFound(GetResNameWithExtend(location).value_or(""), ".", true, true);
}

std::string CachedLabelPathsMgr::GenerateKey(const std::vector<std::string>& labels) const
{
    std::string key;
    for (const std::string& label : labels) {
        // Empty labels add no separator: "a", "", "b" gives "a", then still "a", then "a_b". The
        // order counts, so "b", "a" is another key with its own load and map.
        key += key.empty() || label.empty() ? label : LabelsKeySeparator + label;
    }
    return key;
}

LocationsHandle CachedLabelPathsMgr::AsyncCacheLoadPathsFromLabelKey(const std::string& labelKey)
{
    if (!GetCachedHandle(labelKey).IsValid()) {
        CacheIns().AddCacheHandle(labelKey, Assets::LocateAsync(labelKey));
    }
    return GetCachedHandle(labelKey);
}

LocationsHandle CachedLabelPathsMgr::AsyncCacheLoadPathsFromLabel(const std::vector<std::string>& labels)
{
    return AsyncCacheLoadPathsFromLabelKey(GenerateKey(labels));
}

LocationsHandle CachedLabelPathsMgr::GetCachedHandle(const std::string& labelKey)
{
    return LocationsHandle(CacheIns().GetCacheHandle(labelKey));
}

const CachedLabelPathsMgr::Paths* CachedLabelPathsMgr::GetLoadedPathsFromLabelKey(const std::string& labelKey)
{
    // A map that exists is used without looking at the load, so one handed in through `AddCache`
    // works without any handle.
    if (const Paths* known = TryGetCache(labelKey)) {
        return known;
    }
    const LocationsHandle load = GetCachedHandle(labelKey);
    if (!load.Succeeded()) {
        return nullptr;
    }
    Paths paths;
    for (const AssetLocation& location : load.Result()) {
        if (const auto name = IResourceLocationExtention::GetResNameOnly(location)) {
            paths[std::string(*name)] = location;
        }
    }
    AddCache(labelKey, std::move(paths));
    // Null for an empty key, since `AddCache` refuses it. Otherwise the pointer leads into
    // `_pathsByLabel`: adding other labels leaves it valid, but releasing this one does not.
    return TryGetCache(labelKey);
}

const CachedLabelPathsMgr::Paths* CachedLabelPathsMgr::GetLoadedPathsFromLabel(const std::vector<std::string>& labels)
{
    return GetLoadedPathsFromLabelKey(GenerateKey(labels));
}

const CachedLabelPathsMgr::Paths* CachedLabelPathsMgr::TryGetCache(const std::string& labelKey) const
{
    const auto found = _pathsByLabel.find(labelKey);
    return found == _pathsByLabel.end() ? nullptr : &found->second;
}

bool CachedLabelPathsMgr::AddCache(const std::string& labelKey, Paths paths)
{
    if (!labelKey.empty()) {
        _pathsByLabel[labelKey] = std::move(paths);
    }
    return !labelKey.empty();
}

std::string CachedLabelPathsMgr::GetLoadedPath(const std::string& labelKey, std::string_view assetName)
{
    const Paths* paths = GetLoadedPathsFromLabelKey(labelKey);
    return paths ? ExtentionHelper::SafeGetValue(*paths, std::string(assetName)).Address : "";
}

bool CachedLabelPathsMgr::ReleaseCache(const std::string& labelKey)
{
    const bool isReleased = CacheIns().ReleaseCache(labelKey);
    if (isReleased) {
        _pathsByLabel.erase(labelKey);
    }
    return isReleased;
}

void CachedLabelPathsMgr::ClearAllCache()
{
    // Goes by the maps, so a label that was loaded but never looked up keeps its handle.
    for (const auto& [labelKey, paths] : std::exchange(_pathsByLabel, {})) {
        CacheIns().ReleaseCache(labelKey);
    }
}

}  // namespace Velmora::Script::Utils
