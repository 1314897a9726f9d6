/*
 * Fills a table of slots from a skin's bundle, falling back to shared default assets, and looks
 * them up by slot. Own and default assets are kept in separate maps, both filled on load and
 * emptied on unload.
 */
#include "skins/catalogue/SlotSkinRes.h"

#include "Script/Utils/Config/AssetData.h"
#include "Script/Utils/Toolkit.h"
#include "core/scenes/Utils.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

void SlotSkinRes::InternalLoad(AssetBundle& bundle)
{
    for (const auto& [slot, subPath] : _layout.FilePaths) {
        LoadSlot(bundle, slot, subPath);
    }
}

void SlotSkinRes::InternalUnload()
{
    _mapECompToSkinRes.clear();
    _mapECompToDefaultAsset.clear();
}

void SlotSkinRes::LoadSlot(AssetBundle& bundle, SkinSlot slot, std::string_view subPath)
{
    const auto& config = Slots().Configs.ValueAt(Slots().Configs.IndexOf(slot));
    const auto isLoaded = [this](SkinSlot other) { return _mapECompToSkinRes.contains(other); };
    // Only assets of the skin's own count here, not defaults. The slots that this one yields to
    // must come earlier in FilePaths, or they are not loaded yet.
    if (std::ranges::any_of(config.NotExecuteIfExistsRes, isLoaded)) {
        return;
    }

    // For guard 4 the Walk slot gives "Skins/Guards/4/Origin/Animations/Walk" plus the suffix; its
    // default has "Default" in place of the 4.
    const std::string path = fmt::format("{}{}{}{}", _layout.FilePathFolderPrefix, Id, subPath, config.FileSuffix());
    if (std::shared_ptr<Asset> asset = bundle.LoadAsset(path)) {
        _mapECompToSkinRes.emplace(slot, std::move(asset));
        return;
    }
    if (config.IsMissingLogError) {
        Log::Error("Load res failed! {} = {}", slot.Name, path);
    }
    if (config.HasDefaultAsset) {
        const std::string defaultPath =
            fmt::format("{}Default{}{}", _layout.FilePathFolderPrefix, subPath, config.AssetSuffix);
        if (const auto holder = Utils::LoadAssetInCommon<Toolkit::AssetData_SO>(defaultPath)) {
            // The default comes wrapped in a holder, and the asset inside is what gets stored.
            _mapECompToDefaultAsset.emplace(slot, holder->Data.GetAsset());
        }
    }
}

std::shared_ptr<Asset> SlotSkinRes::FindRes(SkinSlot slot) const
{
    // The order of the two maps is what puts the skin's own asset before the default.
    for (const auto* assets : {&_mapECompToSkinRes, &_mapECompToDefaultAsset}) {
        if (const auto found = assets->find(slot); found != assets->end()) {
            return found->second;
        }
    }
    return nullptr;
}

}  // namespace Velmora
