/*
 * Shows the rewards of one finished city and pays them on a single claim. Init must come first,
 * since it stores the city that the claim reads and starts the show. The show ends by waking the
 * claim button; a claim pays at once, and then the panel fades, starts the coin flight and closes.
 * Derived panels change the amounts and what follows the flight through virtual methods.
 */
#include "city/panels/CompletedPanel.h"

#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/startup/Managers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "hud/Amounts.h"
#include "hud/counters/CoinHud.h"

namespace Velmora {

void CompletedPanel::OnCreate()
{
    _claimBtn = OnClick("SafeArea/RewardClaimPart/ClaimBtn", &CompletedPanel::OnClaimBtnClicked);
    PrepareShow(Part("SafeArea/RewardClaimPart"), *_claimBtn);
}

void CompletedPanel::Init(const CityConfig& city)
{
    _city = &city;
    ShowRewards(city);
    StartRoutine(PlayAnim());
}

void CompletedPanel::ShowAmount(std::string_view currency, int amount)
{
    Part<Label>(fmt::format("SafeArea/RewardClaimPart/{}/Count", currency)).SetText(GainText(amount));
}

void CompletedPanel::ShowRewards(const CityConfig& city)
{
    ShowAmount("Coin", city.CoinRewards);
}

void CompletedPanel::PayRewards(const CityConfig& city)
{
    Managers::UserData().RewardCoins(city.CoinRewards, CoinEarnWay::FinishCity);
}

Routine CompletedPanel::PlayAnim()
{
    constexpr float HeadlineFadeTime = 0.1f;

    co_await Seconds(ShowDelay);
    Managers::Audio().PlayOneShot(BuildAudioEffects::BlockCompleted);
    co_await PlayShow();

    _fireworksParticle = Utils::InstantiateFromCommonAb("done_fireworks_loop", &GetNode());
    BringToFront(*_fireworksParticle);
    Tweens::Fade(Part<Label>("SafeArea/Content"), 0, HeadlineFadeTime).Play();
    co_await Seconds(HeadlineFadeTime);
    Tweens::Fade(Part<CanvasGroup>("SafeArea/Content"), 0, HeadlineFadeTime).Play();
    co_await RevealReward();
}

void CompletedPanel::OnClaimBtnClicked()
{
    // The button is off until the reward is revealed and goes off again with the first click, so a
    // repeated call pays nothing.
    if (_claimBtn->IsInteractable()) {
        _claimBtn->SetInteractable(false);
        Managers::UserData().ForgetPrize(PRIZE);
        PayRewards(*_city);
        // The fade starts only after the payment, so the coins do not depend on its finishing.
        StartRoutine(ClosePanel());
    }
}

Routine CompletedPanel::ClosePanel()
{
    Tweens::Fade(GetNode().Require<CanvasGroup>(), 0, FadeTime).Play();
    co_await Seconds(FadeTime);
    _fireworksParticle->Destroy();
    // AfterFlight is asked before Close, while the panel is still there.
    CoinHud::Current()->PlayClaimCoinAnim(AfterFlight());
    Close();
}

}  // namespace Velmora
