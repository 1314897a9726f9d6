#include "game/panels/BossWinPanel.h"

#include "core/audio/AudioManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "core/ui/UiUtils.h"
#include "engine/anim/Tweens.h"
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
    _coin = Part("SafeArea/Coin");
    _coin->Require<CanvasGroup>().SetAlpha(0);
    _coin->SetLocalScale(0.6f);
}

void BossWinPanel::OnStart()
{
    ShowCounters();
    _fireworksParticle = Utils::InstantiateFromCommonAb("done_fireworks_loop", &GetNode());
    if (_fireworksParticle) {
        _fireworksParticle->SetSiblingIndex(0);  // Behind the words.
    }
    StartRoutine(PlayOpeningAnim());
}

Routine BossWinPanel::PlayOpeningAnim()
{
    OfferCoins(RewardCoins, CoinEarnWay::Boss);
    InitEmojiAndWorld();
    Managers::Audio().PlayOneShot(AudioEffects::BossDone);
    co_await Seconds(0.2f);

    PlaySmileImgAnim();
    co_await Seconds(0.1f);

    PlayLevelIndicatorAnim(FadeTime);
    co_await Seconds(0.2f);

    PlayBigCoinAnim();
    co_await Seconds(0.7f);

    _roller->GetNode().SetActive(true);
    _roller->CanvasGp().SetAlpha(0);
    Tweens::Fade(_roller->CanvasGp(), 1, FadeTime).Play();
    co_await Seconds(FadeTime);

    _roller->EnableRunner();
    ShowButtons();
}

void BossWinPanel::PlayBigCoinAnim()
{
    _coin->SetActive(true);
    Sequence(this)
        .Append(Tweens::Scale(*_coin, 1.3f, 0.3f))
        .Join(Tweens::Fade(_coin->Require<CanvasGroup>(), 1, 0.3f))
        .Append(Tweens::Scale(*_coin, 1, 0.4f))
        .Play();
}

void BossWinPanel::ShowButtons()
{
    for (const Ref<Button>& button : {_rewardBtn, _claimBtn}) {
        button->GetNode().SetActive(true);
        UiUtils::FadeIn(button->GetNode(), 0.3f);
    }
    Utils::PlayButtonLoopBreathAnim(*this, _rewardBtn->GetNode());
}

void BossWinPanel::OnCoinsLanded()
{
    if (_fireworksParticle) {
        _fireworksParticle->Destroy();
    }
    _gameController->PlayNext();
}

}  // namespace Velmora
