/*
 * Plays the victory screen of a boss level as one coroutine, which offers the coins first and
 * shows the buttons last. Once the coins have landed, `OnCoinsLanded` clears the fireworks and
 * goes on to the next level.
 */
#include "game/panels/BossWinPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/controller/GameController.h"
#include "game/panels/Roller.h"

namespace Velmora {

VELMORA_COMPONENT(BossWinPanel);

void BossWinPanel::OnCreate()
{
    Prepare(Part("SafeArea"));
    _coin = PreparePrize("SafeArea/Coin");
}

void BossWinPanel::OnStart()
{
    ShowCounters();
    AddFireworks();
    StartRoutine(PlayOpeningAnim());
}

Routine BossWinPanel::PlayOpeningAnim()
{
    OfferCoins(RewardCoins, CoinEarnWay::Boss);
    co_await PlayGrandPraise();

    PlayBigCoinAnim();
    co_await Seconds(PrizeTime);

    _roller->GetNode().SetActive(true);
    // Cleared in the same step as the activation, so the roller does not flash up before its fade.
    _roller->CanvasGp().SetAlpha(0);
    Tweens::Fade(_roller->CanvasGp(), 1, FadeTime).Play();
    co_await Seconds(FadeTime);

    _roller->EnableRunner();
    ShowButtons();
}

void BossWinPanel::OnCoinsLanded()
{
    RemoveFireworks();
    _gameController->PlayNext();
}

}  // namespace Velmora
