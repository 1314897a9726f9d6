// A card of the shop: a skin's picture, and its price or the mark that the player has it.
#pragma once

#include "engine/assets/Handle.h"
#include "engine/scene/Node.h"
#include "skins/catalogue/SkinInfo.h"

namespace Velmora {

class Image;
class Sprite;

namespace Script::Skin {

class IRecyclableScrollContainer {
public:
    virtual void OnClickCell(const SkinInfo& cellData) = 0;

protected:
    ~IRecyclableScrollContainer() = default;
};

/// It is filled again and again as the list scrolls.
class SkinCell : public Component {
public:
    /// The container holds the card, and so outlives it.
    void SetContainer(IRecyclableScrollContainer& container) { _container = &container; }
    /// The record that it shows already is drawn again only by force.
    void SetData(const SkinInfo& data, bool forceRefreshView);
    const SkinInfo* CellData() const { return _cellData; }
    void RefreshCellView();

    bool IsDisableClick = false;

private:
    virtual std::string_view ImgPath() const = 0;
    /// Shows the way to the skin, out of "Level", "Coin" and "Gem".
    virtual void FillLockGroup(Node& lockGroup, const SkinInfo& record) const;

    void OnCreate() override;
    void OnClickCell();
    void UpdateCardBg();
    void UpdateSelectedImg();
    void RequestThumbnail();
    void ChangeThumbnail(const AssetHandle<Sprite>& load);

    const SkinInfo* _cellData = nullptr;
    IRecyclableScrollContainer* _container = nullptr;
    Ref<Image> _img;
    Ref<Image> _unlockImg;
    Ref<Node> _lockGroup;
    // Replacing one drops the answer to the load before it.
    Connection _thumbnailLoad;
    Connection _backgroundLoad;
};

}  // namespace Script::Skin

class CarSkinCell final : public Script::Skin::SkinCell {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/CarSkinCell.prefab";

private:
    std::string_view ImgPath() const override { return "CarImg"; }
};

class ExhaustSkinCell final : public Script::Skin::SkinCell {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/ExhaustSkinCell.prefab";

private:
    std::string_view ImgPath() const override { return "Image/ExhaustImg"; }
    /// Exhausts are only ever sold for coins.
    void FillLockGroup(Node& lockGroup, const SkinInfo& record) const override;
};

class ThemeSkinCell final : public Script::Skin::SkinCell {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/ThemeSkinCell.prefab";

private:
    std::string_view ImgPath() const override { return "ThemeImg"; }
};

class GuardSkinCell final : public Script::Skin::SkinCell {
public:
    static constexpr std::string_view PATH = "Skin/Prefab/GuardSkinCell.prefab";

private:
    std::string_view ImgPath() const override { return "Image/GuardImg"; }
};

}  // namespace Velmora
