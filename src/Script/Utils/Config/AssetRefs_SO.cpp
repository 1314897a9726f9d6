/*
 * Loads, awaits and releases the assets behind a list of addresses, through the list's own cache
 * or one it was given. LoadAddressableRefs starts the loads and marks the list as loaded,
 * WaitForCompletion loads synchronously, and ReleaseAddressableRefs undoes the first. A list of
 * lists passes the same operations on to its members through ForEachRefs.
 */
#include "Script/Utils/Config/AssetRefs_SO.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace Velmora::Script::Utils {

VELMORA_DATA_ASSET(AssetRefs_SO);
VELMORA_DATA_ASSET(AssetRefs_Sprite_SO);
VELMORA_DATA_ASSET(ListSOsList_SO);
VELMORA_DATA_ASSET(AssetRefsList_SO);

void AssetRefs_SO::Describe(TypeBuilder<AssetRefs_SO>& type)
{
    type.Base<BaseList_SO>().Field("Items", &AssetRefs_SO::Items);
}

void AssetRefs_SO::SetExternalCache(CachedAddressableMgr& cache, bool isAllowLoad, bool isNeedRelease)
{
    // The release must precede the switch, because it works on whatever cache and load permission
    // are current.
    if (isNeedRelease) {
        ReleaseAddressableRefs();
    }
    _externalCache = &cache;
    _allowLoad = isAllowLoad;
}

void AssetRefs_SO::LoadAddressableRefs()
{
    // The permission is tested first, so a list that may not load never gets marked. Repeated
    // calls request nothing more until a release.
    if (_allowLoad && !std::exchange(_isLoaded, true)) {
        for (const AssetRef& item : Items) {
            CachedAA().AsyncCacheLoad(item.Address);
        }
    }
}

void AssetRefs_SO::WaitForCompletion()
{
    for (const AssetRef& item : Items) {
        CachedAA().SyncCacheLoad(item.Address);
    }
}

void AssetRefs_SO::ReleaseAddressableRefs()
{
    if (_allowLoad && std::exchange(_isLoaded, false)) {
        // One release per entry matches one load per entry: an address listed twice is requested
        // twice and released twice.
        for (const AssetRef& item : Items) {
            CachedAA().ReleaseCache(item.Address);
        }
    }
}

void AssetRefs_Sprite_SO::Describe(TypeBuilder<AssetRefs_Sprite_SO>& type)
{
    type.Base<AssetRefs_SO>();
}

std::shared_ptr<Sprite> AssetRefs_Sprite_SO::GetRandomItemSpRes()
{
    return GetRandomItemRes<Sprite>();
}

void ListSOsList_SO::Describe(TypeBuilder<ListSOsList_SO>& type)
{
    type.Base<BaseList_SO>()
        .Field("Items", &ListSOsList_SO::Items)
        .Field("AssetRefsList", &ListSOsList_SO::AssetRefsList);
}

void ListSOsList_SO::Items_SetExternalCache(CachedAddressableMgr& cache, bool isAllowLoad, bool isNeedRelease)
{
    ForEachRefs([&](AssetRefs_SO& refs) { refs.SetExternalCache(cache, isAllowLoad, isNeedRelease); });
}

void ListSOsList_SO::Items_LoadAddressableRefs()
{
    ForEachRefs(&AssetRefs_SO::LoadAddressableRefs);
}

void ListSOsList_SO::Items_WaitForCompletion()
{
    ForEachRefs(&AssetRefs_SO::WaitForCompletion);
}

void ListSOsList_SO::Items_ReleaseAddressableRefs()
{
    ForEachRefs(&AssetRefs_SO::ReleaseAddressableRefs);
}

void ListSOsList_SO::Items_SetIsDebugging(bool isDebugging)
{
    // Sets the flag of each direct member only; a list of lists among them does not pass it on.
    for (const auto& list : Items) {
        if (list) {
            list->IsDebugging = isDebugging;
        }
    }
}

void ListSOsList_SO::ForEachRefs(const std::function<void(AssetRefs_SO&)>& action) const
{
    for (const auto& list : AssetRefsList) {
        // The cast gives null for an empty entry and for a list of another kind, so both are
        // passed over.
        if (auto* refs = dynamic_cast<AssetRefs_SO*>(list.get())) {
            action(*refs);
        }
    }
}

void AssetRefsList_SO::Describe(TypeBuilder<AssetRefsList_SO>& type)
{
    type.Base<ListSOsList_SO>();
}

}  // namespace Velmora::Script::Utils
