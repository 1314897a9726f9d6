/*
 * Draws one card of the scene list in one of three states and starts the trip when an open card is
 * tapped. Init picks the state by comparing the card's id with the number of scenes and with the
 * furthest scene reached. Pictures are loaded asynchronously and put in when they arrive, while
 * labels, colours and the lock change at once.
 */
#include "city/list/SceneCell.h"

#include "Script/Utils/Global/ColorUtils.h"
#include "city/BuildManager.h"
#include "core/assets/AddressableUtils.h"
#include "core/ui/controls/ButtonExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Velmora {

namespace {

constexpr int ShownBarColor = 0x12B269;
constexpr int OtherBarColor = 0xF2F6F8;
constexpr int LockedTint = 0x848484;

}  // namespace

VELMORA_COMPONENT(SceneCell);

void SceneCell::OnCreate()
{
    _city = GetNode().Require("City");
    _button = ButtonExtensions::Bind(GetNode(), "City", this, &SceneCell::OnClicked);
}

// Ids count from 0, so with 5 scenes the ids 0 to 4 are real and 5 is "coming soon". A card may be
// given another id later, so what one state switches on another must switch off.
void SceneCell::Init(int id)
{
    _id = id;
    const bool isComingSoon = id >= BuildManager::GetSceneCount();
    _city->Require("ComingSoon").SetActive(isComingSoon);
    Label& title = GetNode().Require<Label>("Title");
    title.GetNode().SetActive(!isComingSoon);
    if (isComingSoon) {
        _button->SetInteractable(false);
        return;
    }
    title.SetKey("Build-Indicator", {std::to_string(id + 1)});
    if (id > Managers::Build().CurSceneId()) {
        InitLockScene();
    } else {
        InitUnlockScene();
    }
}

// A card beyond the furthest scene keeps its locked look.
void SceneCell::RefreshDisplay()
{
    if (_id <= Managers::Build().CurSceneId()) {
        InitUnlockScene();
    }
}

void SceneCell::InitLockScene()
{
    _button->SetInteractable(false);
    _city->Require("Lock").SetActive(true);
    LoadPicture("ScenePanel/Image/city_lock.png", ColorUtils::RGB(LockedTint));
}

void SceneCell::InitUnlockScene()
{
    const BuildManager& build = Managers::Build();
    const bool isShown = _id == build.DisPlaySceneId();
    // Scenes before the current one count as finished without being asked. With current scene 2,
    // cards 0 and 1 say "View", and card 2 says "continue" until its scene is completed.
    const bool isFinished = _id < build.CurSceneId() || build.IsSceneCompleted(_id);

    // Undoes both InitLockScene and OnClicked, which switch the button off.
    _button->SetInteractable(true);
    _city->Require("Lock").SetActive(false);
    _city->Require<Image>("Bottom/Bg").SetColor(ColorUtils::RGB(isShown ? ShownBarColor : OtherBarColor));
    _city->Require<Label>("Bottom/Text").SetKey(isFinished ? "ScenePanel-View" : "Button-continue");
    LoadPicture(fmt::format("ScenePanel/Image/img_city_{}.png", _id), Color::White());
    const std::string_view ground =
        isShown ? "Common/Image/Common/card_bg_select.png" : "ScenePanel/Image/city_list_unlocked.png";
    AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), ground).OnCompleted(this, [this](const AssetHandle<Sprite>& done) {
        _city->Require<Image>().SetSprite(done.Result());
    });
}

void SceneCell::LoadPicture(std::string_view address, Color tint)
{
    const auto show = [this, tint](const AssetHandle<Sprite>& done) {
        Image& picture = _city->Require<Image>("Image");
        picture.SetSprite(done.Result());
        // The size comes from the sprite, so this must follow SetSprite.
        picture.SetNativeSize();
        picture.SetColor(tint);
    };
    AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), address).OnCompleted(this, show);
}

// A tap on the scene that is already shown does nothing. Otherwise the button is switched off
// first, so that a second tap can't start another trip, and the signal comes after the trip has
// been started, because its listener redraws the cards by the scene on display.
void SceneCell::OnClicked()
{
    BuildManager& build = Managers::Build();
    if (_id != build.DisPlaySceneId()) {
        _button->SetInteractable(false);
        build.StartCo_AsyncSwitchToCityAdditiveScene(_id, {}, true);
        OnSceneChanged.Emit();
    }
}

}  // namespace Velmora
