/*
 * Shows the coins and gems won and pays them out. Creation fills in the amounts; the opening
 * routine then plays the praise, pops the prizes and brings in the buttons. Either button leads to
 * `Pay`, with the plain amount or, after a video, with double. Each currency sets a flag as it
 * lands, and when both are set the parking scene loads.
 */
#include "minigame/panels/STC_WinPanel.h"

#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"
#include "hud/counters/GemHud.h"
#include "minigame/STC_GameController.h"

namespace Velmora {
namespace {

const STC::STC_GameData& Data()
{
    return STC::STC_GameController::Current()->Data();
}

}  // namespace

VELMORA_COMPONENT(STC_WinPanel);

void STC_WinPanel::OnCreate()
{
    PreparePraise(Part("SafeArea"));
    _claimBtn->Clicked.Connect(this, &STC_WinPanel::ClickClaimBtn);
    _rewardBtn->Clicked.Connect(this, &STC_WinPanel::ClickRewardBtn);
    _coin = PreparePrize("SafeArea/Coin");
    _gem = PreparePrize("SafeArea/Gem");
    _coin->Require<Label>("Count").SetText(GainText(Data().ExplodeRewardCoin));
    _gem->Require<Label>("Count").SetText(GainText(Data().ExplodeRewardGem));
}

void STC_WinPanel::OnStart()
{
    ShowCounters();
    AddFireworks();
    StartRoutine(PlayOpeningAnim());
}

Routine STC_WinPanel::PlayOpeningAnim()
{
    co_await PlayGrandPraise();
    PlayBigCoinAnim();
    PlayBigGemAnim();
    // The two prize animations are started without being awaited, so this pause is what holds the
    // buttons back.
    co_await Seconds(PrizeTime + FadeTime);
    ShowButtons();
    UnderlineClaimText();
}

void STC_WinPanel::UnderlineClaimText()
{
    Node& button = _claimBtn->GetNode();
    RectTransform& line = button.Require("Line").GetRect();
    // The width follows the label's text, so the line fits whatever length that has; the height is
    // kept.
    line.SetSize({button.Require<Label>("Text").PreferredWidth(), line.Size().y});
}

void STC_WinPanel::ClickClaimBtn()
{
    // `CanChoose` is asked first, so a tap that it refuses never reaches `Settle`.
    if (CanChoose() && Settle()) {
        Pay(1);
    }
}

void STC_WinPanel::ClickRewardBtn()
{
    const auto payDouble = [this] {
        _rewardBtn->GetNode().SetActive(false);
        _claimBtn->GetNode().SetActive(false);
        Pay(VideoMultiple);
    };
    RequestVideo(AdUnit::STCBonus, {_rewardBtn, _claimBtn}, payDouble);
}

void STC_WinPanel::Pay(int multiple)
{
    HideButtons();
    // The noted prize is dropped as the payment starts, so that the note does not outlive it. With
    // a multiple of 2, a reward of 50 coins is paid as 100.
    Managers::UserData().ForgetPrize(PRIZE);
    CoinHud::Pay(multiple * Data().ExplodeRewardCoin, CoinEarnWay::SmashTheCar, Guard(&STC_WinPanel::OnCoinsLanded));
    GemHud::Pay(multiple * Data().ExplodeRewardGem, GemEarnWay::SmashTheCar, Guard(&STC_WinPanel::OnGemsLanded));
}

void STC_WinPanel::OnCoinsLanded()
{
    _coinGet = true;
    ClosePanel();
}

void STC_WinPanel::OnGemsLanded()
{
    _gemGet = true;
    ClosePanel();
}

void STC_WinPanel::ClosePanel()
{
    // The flights may land in either order: the first finds the other flag still false and changes
    // nothing.
    if (_coinGet && _gemGet) {
        RemoveFireworks();
        Utils::LoadSceneAsync(Utils::PARKING_SCENE_NAME);
    }
}

}  // namespace Velmora
