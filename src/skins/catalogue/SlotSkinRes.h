// A skin record whose bundle holds one asset for each of a table of slots.
#pragma once

#include "skins/catalogue/SkinRes.h"
#include "skins/framework/SkinCompConfig.h"

#include <map>

namespace Velmora {

class SlotSkinRes : public SkinRes {
public:
    using SkinSlot = Script::Skin::SkinSlot;

    /// An asset's address is the folder, the skin's id (or "Default"), the slot's path and the ending of its kind.
    struct Layout {
        std::string_view FilePathFolderPrefix;
        /// In the order of loading.
        std::vector<std::pair<SkinSlot, std::string_view>> FilePaths;
        const Script::Skin::SkinSlotTable& Slots;
    };

    /// The skin's own asset, else the slot's default, else none. Also none for an asset that is no `T`.
    template <class T = Asset>
    std::shared_ptr<T> GetLoadedRes(SkinSlot slot) const
    {
        return std::dynamic_pointer_cast<T>(FindRes(slot));
    }

    const Script::Skin::SkinSlotTable& Slots() const { return _layout.Slots; }

protected:
    SlotSkinRes(SkinType type, int id, SkinTerms terms, const Layout& layout)
        : SkinRes(type, id, terms), _layout(layout)
    {
    }

private:
    void InternalLoad(AssetBundle& bundle) override;
    void InternalUnload() override;

    void LoadSlot(AssetBundle& bundle, SkinSlot slot, std::string_view subPath);
    std::shared_ptr<Asset> FindRes(SkinSlot slot) const;

    const Layout& _layout;
    std::map<SkinSlot, std::shared_ptr<Asset>> _mapECompToSkinRes;
    std::map<SkinSlot, std::shared_ptr<Asset>> _mapECompToDefaultAsset;
};

}  // namespace Velmora
