/*
 * Draws a shop card from a record that it points to but does not own. SetData swaps the record,
 * and RefreshCellView then sets the background, the picture and either the lock group or the owned
 * mark. Sprites arrive later through subscriptions, each of which replaces the one before, so a
 * recycled card is not given the picture of its former record. Taps are passed to the container,
 * which decides what they do.
 */
#include "skins/shop/SkinCell.h"

#include "Script/Utils/Global/ColorUtils.h"
#include "core/assets/AddressableUtils.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <utility>

namespace Velmora {

VELMORA_COMPONENT(CarSkinCell);
VELMORA_COMPONENT(ExhaustSkinCell);
VELMORA_COMPONENT(ThemeSkinCell);
VELMORA_COMPONENT(GuardSkinCell);

void ExhaustSkinCell::FillLockGroup(Node& lockGroup, const SkinInfo& record) const
{
    // The price label sits directly in this card's lock group, with no node per way to choose from
    // as in the base class.
    lockGroup.Require<Label>("Text").SetText(std::to_string(record.UnlockCondition));
}

}  // namespace Velmora

namespace Velmora::Script::Skin {

namespace {

constexpr std::string_view SelectedBackground = "Common/Image/Common/card_bg_select.png";
constexpr std::string_view UnselectedBackground = "Skin/Image/card_bg_unselect.png";
constexpr int SelectedGreen = 0x3FB40C;
constexpr int UnselectedGrey = 0xC3C3C3;

}  // namespace

void SkinCell::OnCreate()
{
    ButtonExtensions::Bind(GetNode(), ".", this, &SkinCell::OnClickCell);
    _img = GetNode().Require<Image>(ImgPath());
    _unlockImg = GetNode().Require<Image>("Unlock");
    _lockGroup = GetNode().Require("Lock");
}

void SkinCell::SetData(const SkinInfo& data, bool forceRefreshView)
{
    // The new pointer is stored and the old one compared with it. Only the address counts, so a
    // record whose state has changed in place is redrawn only by force or by calling
    // RefreshCellView.
    if (std::exchange(_cellData, &data) != &data || forceRefreshView) {
        RefreshCellView();
    }
}

void SkinCell::RefreshCellView()
{
    // A record must have been set before this point, as it is read without a check.
    UpdateCardBg();
    RequestThumbnail();

    const bool isUnlocked = _cellData->IsUnlocked();
    _lockGroup->SetActive(!isUnlocked);
    _unlockImg->GetNode().SetActive(isUnlocked);
    if (isUnlocked) {
        UpdateSelectedImg();
    } else {
        FillLockGroup(*_lockGroup, *_cellData);
    }
}

void SkinCell::FillLockGroup(Node& lockGroup, const SkinInfo& record) const
{
    // Nodes are matched by the name of the way: for Gem, the node "Gem" is shown and "Level" and
    // "Coin" are hidden. This also undoes what the card's former record had shown.
    for (Node* way : lockGroup.Children()) {
        way->SetActive(way->Name() == NameOf(record.UnlockWay));
    }
    if (record.UnlockWay == UnlockSkinWay::Level) {
        // With 12 puzzles completed and a condition of 30, the label reads "12/30".
        lockGroup.Require<Label>("Level/Progress")
            .SetText(fmt::format("{}/{}", Managers::UserData().CompletedClassicPuzzleCount(), record.UnlockCondition));
    } else if (Node* price = lockGroup.Find(NameOf(record.UnlockWay))) {
        // Find may come back empty, so a way without a node of its own simply shows no price.
        price->Require<Label>("Text").SetText(std::to_string(record.UnlockCondition));
    }
}

void SkinCell::OnClickCell()
{
    if (_container && _cellData && !IsDisableClick) {
        _container->OnClickCell(*_cellData);
    }
}

void SkinCell::UpdateCardBg()
{
    const std::string_view address = _cellData->IsSelected() ? SelectedBackground : UnselectedBackground;
    _backgroundLoad =
        AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), address).Subscribe(Guard([this](const auto& load) {
            GetNode().Require<Image>().SetSprite(load.Result());
        }));
}

void SkinCell::UpdateSelectedImg()
{
    const bool isSelected = _cellData->IsSelected();
    // A selected skin has a white hook on green, and one that is merely owned has a grey hook on
    // white.
    _unlockImg->SetColor(isSelected ? ColorUtils::RGB(SelectedGreen) : Color::White());
    _unlockImg->GetNode().Require<Image>("HookImg").SetColor(isSelected ? Color::White()
                                                                        : ColorUtils::RGB(UnselectedGrey));
}

void SkinCell::RequestThumbnail()
{
    // The picture that is up stays, so that a refresh does not blink.
    const auto& shown = _img->GetSprite();
    const bool isShown = shown && shown->Name() == AssetNameOf(_cellData->ThumbnailName);
    // If the sprite belongs to another record, the image is hidden until the right one has loaded,
    // so a recycled card never shows the wrong skin.
    _img->SetEnabled(isShown);
    _thumbnailLoad = AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), _cellData->ThumbnailName)
                         .Subscribe(Guard(&SkinCell::ChangeThumbnail));
}

void SkinCell::ChangeThumbnail(const AssetHandle<Sprite>& load)
{
    // After a failed load the image stays as RequestThumbnail left it: hidden, unless the right
    // picture was already up.
    if (_img && load.Succeeded()) {
        _img->SetSprite(load.Result());
        _img->SetNativeSize();
        _img->SetEnabled(true);
    }
}

}  // namespace Velmora::Script::Skin
