// A building in play: its state, its taps and its shows.
#include "city/buildings/Building.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "Script/Utils/Extention/SpriteShapeExtention.h"
#include "city/buildings/BuildingPendant.h"
#include "city/buildings/EmojiBubble.h"
#include "city/controller/BuildController.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Toast.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"

namespace Velmora {

namespace {

constexpr std::string_view TapClip = "Bomb";
constexpr std::string_view UnlockClip = "Unlock";
constexpr std::string_view UpgradeClip = "Upgrade";
constexpr std::string_view ForSaleClip = "CanBuy";

/// In the units of the world canvas.
constexpr Vec3 ToastOffset{0, 100, 0};

/// Slides the toast of a building at the screen's edge sideways, until all of it shows.
void KeepInView(Toast& toast)
{
    // A share of the screen's width, kept free on either side.
    constexpr float Margin = 0.01f;

    Node& plate = toast.GetNode().Require("Bg");
    // The text may have changed just before, and the plate's width is only right once the layout
    // has caught up.
    Utils::ForceUpdateLayout(plate);
    // Half the plate's width in world units, so that the limits below hold for the toast's middle
    // and not for its edges.
    const float reach = plate.GetRect().Size().x * plate.WorldScale().x / 2;
    const float left = Camera::Main()->ViewportToWorldPoint({Margin, 0, 0}).x + reach;
    const float right = Camera::Main()->ViewportToWorldPoint({1 - Margin, 0, 0}).x - reach;
    Vec3 position = toast.GetNode().Position();
    // With limits of -4 and 4, a toast at 5.5 moves to 4 and one at 1 stays. If the plate is wider
    // than the screen, `left` exceeds `right`, and the outer `max` lets the left edge win.
    position.x = std::max(left, std::min(position.x, right));
    toast.GetNode().SetPosition(position);
}

}  // namespace

// The pendant must have its icon and its particle node before the refresh at the end, which shows
// or hides the icon and picks its picture. `SetUpgrade` hides the icon, so only that refresh can
// bring it up.
void Building::Init()
{
    InitUnlockShow();
    _pendant = Utils::InstantiateFromAALabelCity("BuildingPendant", &GetNode())->Require<BuildingPendant>();
    _pendant->SetUpgrade(*UpgradeRender);
    _pendant->SetParticle(*ParticlePos);
    RefreshBuildingStateShow();
}

void Building::OnDestroy()
{
    // It hangs in the base scene, which stays.
    Toolkit::ExtentionHelper::DestroyRelativeGo(_toast);
}

bool Building::IsEnableUpgrade() const
{
    return !Data().IsMaxLevel() && Data().GetState() == BuildingState::Unlock;
}

bool Building::IsDisableBuildClick() const
{
    // During the tutorial only an upgrade that costs nothing may be tapped. The tap clip is not
    // among those that block, so quick taps on a building still count.
    return IsPlayingUnlockPartAnim() || (BuildController::Current()->IsTutorialing() && Data().GetUpgradePrice() > 0);
}

bool Building::IsPlayingUnlockPartAnim() const
{
    return _animation->IsPlaying(UnlockClip) || _animation->IsPlaying(UpgradeClip) ||
           _animation->IsPlaying(ForSaleClip);
}

// Safe to call as often as needed: activation and the icon's picture are set each time, while the
// clip and the icon's visibility wait for a change of level or state.
void Building::RefreshBuildingStateShow()
{
    if (!_pendant) {
        return;  // Its scene has only just come in, and its start will do this.
    }
    const BuildingState state = Data().GetState();
    RefreshActivation(state);
    const int level = Data().Level();
    // `_lastRefreshLevel` starts at -1 and `_state` empty, so the first call gets through for a
    // building of level 0 too.
    if (level != _lastRefreshLevel || state != _state) {
        // The clip needs a change seen while the scene is open. A plot that is for sale from the
        // start has an empty `_state` here and shows its sign without the clip.
        if (state == BuildingState::CanBuy && _state == BuildingState::Lock) {
            _animation->Play(ForSaleClip);
        }
        _lastRefreshLevel = level;
        _state = state;
        _pendant->ChangeUpgradeActiveState(IsEnableUpgrade());
    }
    // Outside the test above, because the player's money can change while level and state stay the
    // same.
    _pendant->ChangeUpgradeImageShow(CanUpdate());
}

// The for-sale sign sits below the lock root, so it disappears with that root once the plot is
// built.
void Building::RefreshActivation(BuildingState state)
{
    const bool isBuilt = state == BuildingState::Unlock;
    _areaBuilt->SetActive(isBuilt);
    _unlockStateRoot->SetActive(isBuilt);
    _areaInbuilt->SetActive(!isBuilt);
    _lockStateRoot->SetActive(!isBuilt);
    _forSaleImgRoot->SetActive(state == BuildingState::CanBuy);
    _lockImg->SetActive(state == BuildingState::Lock);
    if (isBuilt && !CheckBuildingSprite()) {
        InitUnlockShow();  // Bought on another device, or on the card that is still open.
    }
}

std::shared_ptr<Sprite> Building::GetBuildingSprite(const BuildData& data, int level)
{
    const BuildSetting* setting = data.UnlockSetting();
    if (!setting) {
        return nullptr;
    }
    // Pictures are numbered from 0: level 1 loads the one ending in "_0", and `C_MaxImageLevel`
    // with a top level of 5 the one ending in "_4".
    const int shown = level == C_MaxImageLevel ? setting->GetMaxLevel() : level;
    return Utils::LoadBuildResTLabelCity<Sprite>(fmt::format("{}_{}", setting->GetBuildResourceName(), shown - 1));
}

void Building::SetDisplayImg(int imageLevel)
{
    Toolkit::SpriteShapeExtention::SetSpriteAndUpdateColliderShape(*BuildingRenderer, GetBuildingSprite(imageLevel));
}

bool Building::CheckBuildingSprite() const
{
    return BuildingRenderer->GetSprite() != nullptr;
}

// The lock is tested first, so a locked plot answers with its toast even while other taps are
// blocked.
void Building::OnBuildClicked()
{
    if (Data().IsLocked()) {
        ShowToast();
        return;
    }
    if (IsDisableBuildClick()) {
        return;
    }
    PlayClickAnim();
    if (Data().IsMaxLevel()) {
        PopUpEmojiBubble();
    } else {
        BuildController::Current()->SetCurrentCard(*this);
    }
}

void Building::PlayClickAnim()
{
    // A second tap starts the clip over instead of waiting for the first to end.
    _animation->Restart(TapClip);
}

void Building::PlayUpgradeAnim(int beforeLevel)
{
    // This records the new level and may show the icon, so the icon has to be hidden after it.
    // `OnAnimOveredEvent` brings it back.
    RefreshBuildingStateShow();
    _pendant->ChangeUpgradeActiveState(false);
    _pendant->PlayUpgradeParticle();
    // An upgrade keeps the old picture until the clip's event calls `InitUnlockShow`. A first
    // purchase has no old picture and starts from that of level 1, even if the card was used to
    // buy up to level 3.
    if (beforeLevel > 0) {
        _animation->Play(UpgradeClip);
    } else {
        SetDisplayImg(1);
        _animation->Play(UnlockClip);
    }
}

void Building::PlayBuildBombAnimAudio()
{
    Managers::Audio().PlayOneShot(BuildAudioEffects::HouseBomb);
}

void Building::PlayBuildJumpAnimAudio()
{
    Managers::Audio().PlayOneShot(BuildAudioEffects::HouseJump);
}

void Building::PlayUpgradeAudio()
{
    _pendant->PlayUpgradeParticle();
}

// A building that has just reached its top level cheers in place of getting its icon back. The
// controller then refreshes the buildings, as a purchase can change what the others offer.
void Building::OnAnimOveredEvent()
{
    if (Data().IsMaxLevel()) {
        PopUpEmojiBubble();
    } else {
        _pendant->ChangeUpgradeActiveState(true);
    }
    BuildController::Current()->RefreshBuildings(true);
}

void Building::ShowToast(std::string_view key)
{
    if (!_toast) {
        CreateNewToast();
    }
    // Without a key the text is left alone, and a new toast shows what its prefab holds.
    if (!key.empty()) {
        _toast->ContentText().SetKey(key);
    }
    _toast->RefreshStartTime();
    // Comes after the key is set, because the width of the text decides how far the toast must
    // move.
    KeepInView(*_toast);
}

void Building::CreateNewToast()
{
    Node& canvas = BuildController::Current()->WorldCanvas();
    _toast = Utils::InstantiateFromAALabelCity("LockToast", &canvas)->Require<Toast>();
    // The lock node and the toast have different parents, so the position is converted to the
    // canvas before the offset is added.
    _toast->SetLocalPosition(Utils::ConvertLocPosToLocPos(*_lockState, canvas) + ToastOffset);
}

Building::EmojiPlace Building::GetRandomEmojiWorldPos()
{
    // Only its size and position are read, which works just as well with the collider switched
    // off.
    EmojiArea->SetEnabled(false);
    const Vec2 center = EmojiArea->GetNode().Position();
    const Vec2 half = Vec2(EmojiArea->Size) / 2.0f;
    // For a size of 2.4 by 1.8, x falls between -1.2 and 1.2 and y between -0.9 and 0.9. An x of
    // -0.5 gives a left bubble, and so does exactly 0.
    const float x = Random::Range(-half.x, half.x);
    const float y = Random::Range(-half.y, half.y);
    return {center + Vec2(x, y), x <= 0};
}

void Building::PopUpEmojiBubble()
{
    const EmojiPlace place = GetRandomEmojiWorldPos();
    const Ref<EmojiBubble> bubble = place.IsLeft ? Ref<EmojiBubble>(EmojiBubble_Left::Pool::Ins().GetItemFromPool())
                                                 : Ref<EmojiBubble>(EmojiBubble_Right::Pool::Ins().GetItemFromPool());
    // The controller has loaded the faces, and will release them.
    bubble->RandomSpriteConfig().SetExternalCache(BuildController::AssetCache(), false, false);
    bubble->GetNode().SetPosition({place.Position, 0});
    // `Rewind` loads the faces, so the shared cache has to be in place before it.
    bubble->Rewind();
    ShowToast("Build-MaxLevel");
}

}  // namespace Velmora
