#include "game/panels/VictoryPanel.h"

#include "core/scenes/Utils.h"
#include "core/ui/controls/GraphicExtensions.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "game/panels/MultipleItem.h"
#include "game/panels/Roller.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

#include <fmt/format.h>

namespace Velmora {

void VictoryPanel::Prepare(Node& buttonParent)
{
    _gameController = GameController::Current();
    _smile = Part("SafeArea/SmileImg");
    _textParent = Part<CanvasGroup>("SafeArea/TextParent");
    _roller = Part<Roller>("SafeArea/Roller");
    _claimBtn = ButtonExtensions::Bind(buttonParent, "ClaimBtn", this, &VictoryPanel::ClickClaimBtn);
    _rewardBtn = ButtonExtensions::Bind(buttonParent, "RewardBtn", this, &VictoryPanel::ClickRewardBtn);
    _roller->OnRollerScrollingEvent.Connect(this, &VictoryPanel::UpdateRewardBtnText);

    ImageExtensions::SetAlpha(_smile->Require<Image>(), 0);
    _textParent->SetAlpha(0);
    _roller->GetNode().SetActive(false);
    _claimBtn->GetNode().SetActive(false);
    _rewardBtn->GetNode().SetActive(false);
}

void VictoryPanel::ShowCounters()
{
    HudUtils::SetHudTop();
    HudUtils::FadeIn(false);
    HudUtils::DisableHudButton();
}

void VictoryPanel::InitEmojiAndWorld()
{
    Utils::GetRandomSucEmoji(GetNode(), [this](auto emoji) { _smile->Require<Image>().SetSprite(std::move(emoji)); });
    _textParent->GetNode().Require<Label>("GreatText").SetText(Utils::GetRandomPraiseWorld());
}

void VictoryPanel::PlaySmileImgAnim()
{
    constexpr float FirstHop = 150;
    constexpr float SecondHop = 100;
    const float rest = _smile->LocalPosition().y;
    Sequence(this)
        .Append(Tweens::MoveLocalY(*_smile, rest + FirstHop, 0.2f))
        .Join(Tweens::Fade(_smile->Require<Image>(), 1, FadeTime))
        .Append(Tweens::MoveLocalY(*_smile, rest, 0.1f))
        .Append(Tweens::MoveLocalY(*_smile, rest + SecondHop, 0.1f))
        .Append(Tweens::MoveLocalY(*_smile, rest, 0.1f))
        .Play();
}

void VictoryPanel::PlayLevelIndicatorAnim(float duration)
{
    _textParent->GetNode().Require<Label>("LevelIndex").SetText(_gameController->Data()->DisplayName());
    Tweens::Fade(*_textParent, 1, duration).Play();
}

void VictoryPanel::OfferCoins(int coins, CoinEarnWay claimWay)
{
    _claimCount = coins;
    _claimWay = claimWay;
    _claimBtn->GetNode().Require<Label>("Text").SetText(GainText(coins));
}

void VictoryPanel::UpdateRewardBtnText(const MultipleItem& multiple)
{
    _multiple = multiple.MultipleCount;
    Node& button = _rewardBtn->GetNode();
    button.Require<Label>("UpGroup/Text").SetText(fmt::format("x {}", _multiple));
    button.Require<Label>("Count").SetText(GainText(_claimCount * _multiple));
}

void VictoryPanel::ClickClaimBtn()
{
    if (CanChoose() && Settle()) {
        _roller->StopRoller();
        Pay(_claimCount, _claimWay);
    }
}

void VictoryPanel::ClickRewardBtn()
{
    if (!CanChoose()) {
        return;
    }
    _roller->StopRoller();
    ButtonExtensions::DisableTouchForSeconds(*_claimBtn, VideoBlockTime);
    RequestVideo(
        AdUnit::DoubleBox, [this] { Pay(_claimCount * _multiple, CoinEarnWay::BoxVideo); },
        [this] { _roller->EnableRunner(); });
}

void VictoryPanel::Pay(int coins, CoinEarnWay way)
{
    ButtonExtensions::DoHide(*_rewardBtn);
    ButtonExtensions::DoHide(*_claimBtn);
    CoinHud::Pay(coins, way, Guard(&VictoryPanel::OnCoinsLanded));
}

}  // namespace Velmora
