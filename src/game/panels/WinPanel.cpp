/*
 * Plays the opening as a single routine: it sets up the cards, brings them in one after another,
 * fills the bars and only then hands out prizes. With a prize the routine ends by starting a clip,
 * and the clip's events call back into the methods bound in Describe. Without one it goes through
 * the prompts and shows the continue button. The progress and skin fields are filled at the start,
 * and the later steps rely on them.
 */
#include "game/panels/WinPanel.h"

#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/controls/RectTransformExtensions.h"
#include "engine/anim/Tweens.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "skins/catalogue/SkinInfo.h"

namespace Velmora {
namespace {

constexpr float ClosedBoxScale = 0.4f;
constexpr int FillFrames = 6;

}  // namespace

VELMORA_COMPONENT(WinPanel);

void WinPanel::Describe(TypeBuilder<WinPanel>& type)
{
    // Clips find these methods by the given strings, so a name changed here must be changed in the
    // clips as well, odd spellings included.
    type.Event("PlayFlagAnimAndParticle", &WinPanel::PlayFlagAnimAndParticle)
        .Event("OnRollerEnbaledEvent", &WinPanel::OnRollerEnbaledEvent)
        .Event("PlayRewardBreathAnim", &WinPanel::PlayRewardBreathAnim)
        .Event("ChangeCoinCardSiblinIndex", &WinPanel::ChangeCoinCardSiblinIndex)
        .Event("ShowUnlockSkinPanel", &WinPanel::ShowUnlockSkinPanel);
}

void WinPanel::OnCreate()
{
    _buttonParent = Part<CanvasGroup>("SafeArea/ButtonParent");
    _buttonParent->SetAlpha(0);
    Prepare(_buttonParent->GetNode());
    _continueBtn = OnClick("SafeArea/ButtonParent/ContinueBtn", &WinPanel::ClickContinueBtn);
    // The group also holds the claim and reward buttons, so this one is switched off by itself.
    // Otherwise it would appear with them when the group is shown for a prize.
    _continueBtn->GetNode().SetActive(false);

    _box = Part("SafeArea/Box");
    _box->Require<CanvasGroup>().SetAlpha(0);
    _box->SetLocalScale(ClosedBoxScale);
    _coinCard = _box->Require("CoinCard");
    _skinCard = _box->Require("SkinCard");
}

void WinPanel::OnStart()
{
    ShowCounters();
    StartRoutine(PlayAnim());
}

Routine WinPanel::PlayAnim()
{
    InitProgress();
    InitAwardShow();
    InitEmojiAndWorld();
    co_await Seconds(0.2f);

    if (_gameController->LevelIndex() == 0) {
        StartRoutine(ShowAssistant());
    }
    PlaySmileImgAnim();
    PlayShowBoxAnim();
    co_await Seconds(0.1f);

    _coinProgress.RevealText(FadeTime);
    _skinProgress.RevealText(FadeTime);
    PlayLevelIndicatorAnim(0.4f);
    co_await Seconds(0.2f);

    // The bars finish before the rewards are granted, so the unlock and its toast do not run ahead
    // of what the player sees.
    co_await FillBars();
    CheckGetReward();
    // Coins go first when both prizes are due. Without a next skin the coin card stands alone, and
    // has a clip of its own.
    if (_isGetRewardCoin) {
        PlayPrizeAnim(_curSkinInfo ? "GetCoin" : "GetOneCard");
    } else if (_isUnlockSkin) {
        PlayGetSkinAnim();
    } else {
        co_await Seconds(0.3f);
        // The prompts are awaited in turn, so the two do not open over each other, and the way out
        // appears last.
        co_await ShowRateUsIfNeed();
        co_await ShowNoticeSignIfNeed();
        ShowContinueBtn();
    }
}

void WinPanel::InitProgress()
{
    // The order matters: GetBefoAwardSkinInfo searches for the skin stored on this line.
    _curSkinInfo = GetCurAwardSkinInfo();
    _befoSkinInfo = GetBefoAwardSkinInfo();
    const UserDataManager& player = Managers::UserData();
    _coinProgress = {*_coinCard, player.GetBeforeRewardProgressValue(), player.GetCurrentRewardProgressValue()};
    _skinProgress = {*_skinCard, player.GetBeforeSkinRewardProgressValue(_befoSkinInfo, _curSkinInfo),
                     player.GetCurSkinRewardProgressValue(_befoSkinInfo, _curSkinInfo)};
}

void WinPanel::InitAwardShow()
{
    if (!_curSkinInfo) {
        _skinCard->SetActive(false);
        // With the skin card hidden, the coin card moves to the middle of its anchor.
        RectTransformExtensions::SetAnchoredX(_coinCard->GetRect(), 0);
        return;
    }
    _curSkinInfo->ShowThumbnail(_skinCard->Require<Image>("RewardImg"));
}

void WinPanel::PlayShowBoxAnim()
{
    Sequence(this)
        .Append(Tweens::Fade(_box->Require<CanvasGroup>(), 1, 0.1f))
        .Join(Tweens::Scale(*_box, 1, 0.1f))
        .Play();
}

Routine WinPanel::FillBars()
{
    Managers::Audio().PlayOneShot(AudioEffects::Exp);
    // Advances by frames and not by seconds, so the speed follows the frame rate. A bar going from
    // 0.25 to 0.75 stands at 50% on frame 3, and frame 6 gives a part of exactly 1.
    for (int frame = 1; frame <= FillFrames; ++frame) {
        const float part = static_cast<float>(frame) / FillFrames;
        _coinProgress.ShowGain(part);
        _skinProgress.ShowGain(part);
        co_await NextFrame();
    }
}

void WinPanel::ShowContinueBtn()
{
    _continueBtn->GetNode().SetActive(true);
    // The words start to breathe only when the fade is over. On the first level the hand is their
    // child and moves with them.
    Tweens::Fade(*_buttonParent, 1, FadeTime)
        .OnComplete([this] { Utils::PlayButtonLoopBreathAnim(*this, _continueBtn->GetNode().Require("Text1")); })
        .Play();
}

void WinPanel::ClickContinueBtn()
{
    if (Settle()) {
        ClosePanel();
    }
}

}  // namespace Velmora
