/*
 * Sells the next level of the tapped building and plays what follows. A phase runs from hidden
 * through opening, open and upgrading to closing, and decides which taps and clip events count.
 * The purchase is made at the tap, while events in the upgrade clip time the sound, the new
 * picture and the reward. A purchase that reaches the top level keeps the card in its upgrading
 * phase until the clip ends, and the others return it to open. The upgrade is shown on the
 * building itself as the card goes.
 */
#include "city/panels/BuildCard.h"

#include "city/BuildManager.h"
#include "city/buildings/Building.h"
#include "city/controller/BuildController.h"
#include "city/panels/CompletedPanel.h"
#include "city/panels/DoubleGemPanel.h"
#include "core/assets/AddressableUtils.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/AnalyticsUserProperties.h"
#include "core/services/IAnalytics.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

namespace Velmora {

namespace {

/// Leaves the tapped building time to bounce.
constexpr float OpeningDelay = 0.3f;
constexpr float FadeTime = 0.2f;
constexpr float PictureHeight = 180;
constexpr Vec3 WrenchPosition{4.7f, 0, 0};
// Counted in frames, so the time depends on the frame rate: 0.2 s at 60 frames a second.
constexpr int ProgressFrames = 12;

CanvasGroup& GroupOf(const Button& button)
{
    return button.GetNode().Require<CanvasGroup>();
}

}  // namespace

VELMORA_COMPONENT(BuildCard);

void BuildCard::Describe(TypeBuilder<BuildCard>& type)
{
    // The clips call these handlers by their strings. OnAnimOveredEvent is the one that ends the
    // upgrading phase, so a clip without it would leave the card deaf to further purchases.
    type.Event("PlayBuildJumpAnimAudio", &BuildCard::PlayBuildJumpAnimAudio)
        .Event("OnUpgradeAnimPlayedEvent", &BuildCard::OnUpgradeAnimPlayedEvent)
        .Event("OnAnimOveredEvent", &BuildCard::OnAnimOveredEvent);
}

void BuildCard::OnCreate()
{
    _card = GetNode().Require("SafeArea/Bg");
    _canvasGroup = GetNode().Require<CanvasGroup>();
    _anim = GetNode().Require<ClipPlayer>();
    _buildImg = _card->Require<Image>("BuildImg");
    _progress = _card->Require<Image>("Progress/BackGround/Fill");
    _upgradeBtn = ButtonExtensions::Bind(*_card, "UpgradeBtn", this, &BuildCard::OnUpgradeClicked);
    _closeBtn = ButtonExtensions::Bind(*_card, "CloseBtn", this, &BuildCard::PlayFadeOutAnim);
    // Waited for on the spot, so that ShowCurrencies can use both icons without checking them.
    _gemSprite = AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), "Common/Image/Common/hud_diamond.png").Wait();
    _coinSprite = AddressableUtils::AsyncLoadAs<Sprite>(GetNode(), "Common/Image/Common/img_coins_small.png").Wait();
    _canvasGroup->SetAlpha(0);
    GetNode().SetActive(false);
}

Node& BuildCard::GetTutorialHandTf() const
{
    return _card->Require("TutorialHandObject");
}

// A building at its top level has nothing to sell, and the card then keeps what it showed before.
void BuildCard::InitBuyCard(Building& building)
{
    if (building.Data().IsMaxLevel()) {
        return;
    }
    _building = building;
    _data = building.Data();
    // The level before any purchase on this card. It stays put through several purchases in a row,
    // so that the show on the building can start from where the player left it.
    _originBuildingLv = _data.Level();

    _card->Require<Label>("Title").SetKey(_originBuildingLv == 0 ? "Build-CardNew" : "Build-CardUpgrade");
    _card->Require<Label>("Progress/Box/Count").SetText(GainText(_data.UnlockSetting()->Reward));
    ShowCurrencies();
    // The picture is of the level on offer, not of the one owned.
    ShowPicture(_originBuildingLv + 1);
    ShowInBuiltIcon(_originBuildingLv == 0);
    // Level 2 of 5 fills 0.4 of the bar.
    _progress->SetFillAmount(static_cast<float>(_originBuildingLv) / static_cast<float>(_data.GetMaxLevel()));
    ShowLevel();
    UpdateUpgradeBtn();

    // In the tutorial there is no way to close the card without buying.
    _closeBtn->GetNode().SetActive(!BuildController::Current()->IsTutorialing());
    // This and the alpha below undo what a purchase of the top level did to the button.
    _closeBtn->SetInteractable(true);
    GroupOf(*_closeBtn).SetAlpha(1);
}

void BuildCard::ShowCurrencies()
{
    const auto show = [](Image& icon, const std::shared_ptr<Sprite>& sprite) {
        icon.SetSprite(sprite);
        icon.SetNativeSize();
    };
    // Price and reward are in opposite currencies: a gem building costs gems and pays coins, and a
    // coin building the reverse.
    const bool costsGems = _data.IsGemBuilding();
    show(_card->Require<Image>("UpgradeBtn/CoinUnlock/Image"), costsGems ? _gemSprite : _coinSprite);
    show(_card->Require<Image>("Progress/Box/Gem"), costsGems ? _coinSprite : _gemSprite);
}

// The height is fixed and the width follows the sprite's shape, so 300 by 200 becomes 270 by 180.
// Without a sprite for the level the previous picture stays.
void BuildCard::ShowPicture(int level)
{
    if (const std::shared_ptr<Sprite> picture = Building::GetBuildingSprite(_data, level)) {
        _buildImg->SetSprite(picture);
        _buildImg->GetRect().SetSize({PictureHeight * picture->Size().x / picture->Size().y, PictureHeight});
    }
}

void BuildCard::ShowInBuiltIcon(bool isShown)
{
    Node& icon = _buildImg->GetNode().Require("InBuiltIcon");
    icon.Require<CanvasGroup>().SetAlpha(isShown ? 1 : 0);
    // The first upgrade's clip leaves the pieces scattered.
    for (Node* piece : icon.Children()) {
        piece->SetLocalPosition(piece->Name() == "Wrench" ? WrenchPosition : Vec3(0));
        piece->SetLocalScale(1);
        piece->SetLocalEuler(Vec3(0));
    }
}

void BuildCard::ShowLevel()
{
    _progress->GetNode().Require<Label>("Text").SetText(fmt::format("{}/{}", _data.Level(), _data.GetMaxLevel()));
}

void BuildCard::UpdateUpgradeBtn()
{
    const int price = _data.GetUpgradePrice();
    _upgradeBtn->SetInteractable(_data.CanAffordUpgrade());
    _upgradeBtn->GetNode().Require("Free").SetActive(price <= 0);
    Node& priceTag = _upgradeBtn->GetNode().Require("CoinUnlock");
    priceTag.SetActive(price > 0);
    priceTag.Require<Label>("CoinCount").SetText(std::to_string(price));
    // The width of the new price changes the layout, which is brought up to date at once.
    Utils::ForceUpdateLayout(priceTag);
}

// The phase is Opening until the fade is complete, so a tap on the upgrade button during it buys
// nothing.
void BuildCard::PlayFadeInAnim()
{
    _phase = Phase::Opening;
    GetNode().SetActive(true);
    _card->SetLocalScale(0);
    // A closing fade may still be running, and its completion would hide the card that is now
    // opening.
    _fade.Kill();
    _fade = Sequence(this)
                .Pause(OpeningDelay)
                .Append(Tweens::Fade(*_canvasGroup, 1, FadeTime))
                .Join(Tweens::Scale(*_card, 1, FadeTime))
                .OnComplete([this] {
                    _phase = Phase::Open;
                    OnUpgradePlayTutorialAnimEvent.Emit();
                })
                .Play();
}

// Can cut short the opening or an upgrade. A second call while the card is closing or hidden is
// ignored, so the fade does not start over.
void BuildCard::PlayFadeOutAnim()
{
    if (_phase == Phase::Closing || _phase == Phase::Hidden) {
        return;
    }
    _phase = Phase::Closing;
    _fade.Kill();
    _fade = Sequence(this)
                .Append(Tweens::Fade(*_canvasGroup, 0, FadeTime))
                .Join(Tweens::Scale(*_card, 0, FadeTime))
                .OnComplete([this] { Hide(); })
                .Play();
}

// Closes the card unless the top level was just bought. In that case OnAnimOveredEvent must still
// arrive to hand out the reward, and it closes the card itself.
void BuildCard::Dismiss()
{
    if (_phase != Phase::Upgrading || !_data.IsMaxLevel()) {
        PlayFadeOutAnim();
    }
}

void BuildCard::Hide()
{
    // Read and cleared in one step, so that a later closing without a purchase plays nothing on
    // the building.
    if (std::exchange(_isUpgrade, false)) {
        ShowUpgradeOnBuilding();
    }
    // A clip that was cut short must not go on, with its events, over the next building.
    if (_anim->IsPlaying()) {
        // Jumps to the last frame before stopping, so that the animated parts rest in their final
        // pose instead of half-way.
        _anim->Sample(_anim->FindClip(_anim->CurrentName())->Length());
        _anim->Stop();
    }
    // The fade from a purchase of the top level may still be running, and it would undo the alpha
    // that is set next.
    Tweens::Kill(GroupOf(*_upgradeBtn));
    GroupOf(*_upgradeBtn).SetAlpha(1);
    _buildImg->GetNode().Require<ParticleSystem>("building_update_popup").Clear();
    _phase = Phase::Hidden;
    GetNode().SetActive(false);
}

void BuildCard::OnUpgradeClicked()
{
    // The phase check turns back a second tap while the clip of the first still runs, and the
    // price is checked again at the moment of the tap.
    if (_phase != Phase::Open || !_data.CanAffordUpgrade()) {
        return;
    }
    _phase = Phase::Upgrading;
    _isUpgrade = true;
    // Must come before Buy, because it picks the clip and the target of the bar from the level
    // before the purchase.
    PlayUpgradeAnim();
    Buy();

    // The guide closes the card at once, and it goes on saying what was just paid as it fades.
    const bool isClosing = BuildController::Current()->IsTutorialing();
    if (_data.IsMaxLevel()) {
        // The reward hangs on the clip's end, so there is no closing before that.
        _closeBtn->SetInteractable(false);
        Tweens::Fade(GroupOf(*_closeBtn), 0, FadeTime).Play();
        Tweens::Fade(GroupOf(*_upgradeBtn), 0, FadeTime).Play();
    } else if (!isClosing) {
        // Shows the price of the level after the one just bought. Taps on it count once the clip
        // has ended.
        UpdateUpgradeBtn();
    }
    if (isClosing) {
        PlayFadeOutAnim();
    }
    OnTutorialClickUpgrade.Emit();
}

// Expects that the caller has checked that the player can pay. The price is read before
// UpgradeBuilding, as afterwards it would be that of the next level.
void BuildCard::Buy()
{
    if (_data.IsGemBuilding()) {
        Managers::UserData().UseGems(_data.GetUpgradePrice(), GemUseWay::UpgradeBuild);
    } else {
        Managers::UserData().UseCoins(_data.GetUpgradePrice(), CoinUseWay::UpgradeBuild);
    }
    BuildManager& build = Managers::Build();
    build.UpgradeBuilding(_data);
    // Asked after the upgrade, so it is about the level just reached.
    if (_data.IsMaxLevel()) {
        OweRewards();
    }
    BuildManager::LogUpgradeBuildEvent(_data);
    // Only a first level adds to the number of buildings, so later upgrades leave the property
    // alone.
    if (_data.Level() <= 1) {
        Managers::Analytics().SetUserProperty(AnalyticsUserProperties::BUILDINGS, build.GetTotalUnlockBuildingCount());
    }
}

// Settles the reward for a top level as part of the purchase, before any animation has ended. Gem
// buildings pay at once, while coin buildings leave a debt under a panel's PRIZE key.
void BuildCard::OweRewards() const
{
    UserDataManager& player = Managers::UserData();
    const int reward = _data.UnlockSetting()->Reward;
    if (_data.IsGemBuilding()) {
        // Paid with the purchase, in the same write, as there is nothing to choose; the coins fly once the clip ends.
        player.RewardCoins(reward, CoinEarnWay::FullBuilding);
        return;
    }
    // Noted with the purchase, for the panels that follow the clip to pay, so that a kill before them loses neither.
    player.OwePrize(DoubleGemPanel::PRIZE, {.Gems = reward, .GemWay = GemEarnWay::FullBuilding});
    if (Managers::Build().IsCityFullOfCoinBuildingMaxLevel(_data.CityId)) {
        const CityConfig& city = *BuildManager::GetCityConfigById(_data.CityId);
        // The city's coins are owed for each finished city, but its gems only if it is the last of
        // its scene, and otherwise 0.
        const bool isSceneDone = BuildManager::IsLastCityInCurScene(_data.CityId);
        player.OwePrize(CompletedPanel::PRIZE, {.Coins = city.CoinRewards,
                                                .CoinWay = CoinEarnWay::FinishCity,
                                                .Gems = isSceneDone ? city.GemRewards : 0,
                                                .GemWay = GemEarnWay::FinishCity});
    }
}

void BuildCard::PlayUpgradeAnim()
{
    const int level = _data.Level();
    _anim->Restart(level == 0 ? "FirstUpgradeInCard" : "UpgradeInCard");
    // Before the purchase, level 2 of 5 makes the bar run from 0.4 to 0.6.
    StartRoutine(FillProgress(static_cast<float>(level + 1) / static_cast<float>(_data.GetMaxLevel())));
}

// Starts from whatever the bar shows and reaches the target exactly at frame 12, where the
// fraction is 1. The text changes after the bar has arrived, and by then the purchase has raised
// the level.
Routine BuildCard::FillProgress(float target)
{
    const float start = _progress->FillAmount();
    for (int frame = 1; frame <= ProgressFrames; ++frame) {
        co_await NextFrame();
        _progress->SetFillAmount(Lerp(start, target, static_cast<float>(frame) / ProgressFrames));
    }
    ShowLevel();
}

void BuildCard::ShowUpgradeOnBuilding()
{
    // The building may have gone with its landscape while the card was still open.
    if (_building) {
        _building->PlayUpgradeAnim(_originBuildingLv);
    }
}

void BuildCard::PlayBuildJumpAnimAudio()
{
    Managers::Audio().PlayOneShot(_data.IsMaxLevel() ? BuildAudioEffects::HouseMAX
                                                     : BuildAudioEffects::BuildHouseLevel);
}

void BuildCard::OnUpgradeAnimPlayedEvent()
{
    _buildImg->GetNode().Require<ParticleSystem>("building_update_popup").Play();
    // The purchase is already made when the clip gets here, so Level() is the level just bought.
    ShowPicture(_data.Level());
}

void BuildCard::OnAnimOveredEvent()
{
    // The card may have begun to close while the clip was running, and then the event must not
    // reopen it.
    if (_phase != Phase::Upgrading) {
        return;
    }
    if (!_data.IsMaxLevel()) {
        // Below the top level the card stays for another purchase.
        _phase = Phase::Open;
        return;
    }
    PlayFadeOutAnim();
    ShowUpgradeOnBuilding();
    GiveReward();
}

// Coins were already paid in OweRewards, so for a gem building there is only their flight to play.
// For a coin building a panel opens on the debt noted there.
void BuildCard::GiveReward()
{
    const int reward = _data.UnlockSetting()->Reward;
    if (_data.IsGemBuilding()) {
        CoinHud::Fly();
        return;
    }
    // The amount and the city are copied, because the card may show another building by the time
    // the panel is ready or its reward is claimed.
    const auto prepare = [this, reward, cityId = _data.CityId](DoubleGemPanel& panel) {
        panel.SetValue(reward);
        panel.OnClaimedEvent.Connect(this, [cityId] { OnRewardClaimed(cityId); });
    };
    Panel::Open<DoubleGemPanel>(DoubleGemPanel::PATH, &BuildController::Current()->ScreenCanvas(), Guard(prepare));
}

// Goes by the city's id alone, without the card's state. It runs after the gem reward is claimed
// and decides whether finishing the building also finished its city or its whole scene.
void BuildCard::OnRewardClaimed(int cityId)
{
    BuildManager& build = Managers::Build();
    BuildController& controller = *BuildController::Current();
    if (build.IsCityFullOfCoinBuildingMaxLevel(cityId)) {
        // The last city of a scene gets the panel for the whole scene, and an earlier one gets the
        // panel for a block.
        if (BuildManager::IsLastCityInCurScene(cityId)) {
            // Not one more than before, since a cloud merge may have moved it on already.
            build.SetCurSceneId(BuildManager::GetSceneId(build.GetCurrentCityId()));
            controller.ShowCompletedCityPanel(cityId);
        } else {
            controller.ShowCompletedBlockPanel(cityId);
        }
    }
    // When the current group of buildings has just begun, the camera glides to the building that
    // comes next.
    if (build.IsCurCityBuildingGroupBuildJustStart()) {
        controller.GoToCurrentBuilding(true);
    }
}

}  // namespace Velmora
