// What the game asks of advertising: `Managers::Ads()`.
#pragma once

#include "engine/base/Signal.h"
#include "platform/base/EnumNames.h"

#include <functional>
#include <string_view>

namespace Velmora {

class Node;

/// Where an ad is shown. The names are the placements that the ad service knows.
enum class AdUnit { GameEnter, GameFinish, GameRestart, PuzzleRevive, AddCoins, DoubleBox, DoubleBuilding, STCBonus };
VELMORA_ENUM(AdUnit, GameEnter, GameFinish, GameRestart, PuzzleRevive, AddCoins, DoubleBox, DoubleBuilding, STCBonus);

/// The percentiles of lifetime ad value whose events the ad service counts.
enum class CountedEvent { Top10, Top20, Top30, Top40, Top50, Top60 };

class IAdRules {
public:
    /// Does nothing unless the frequency rules allow one and one is loaded.
    virtual void ShowInterstitial(AdUnit unit) = 0;
    /// Answers at most once. The asker may be gone by then, so the callback must hold it by `Ref`.
    virtual void ShowRewardVideo(AdUnit unit, std::function<void(bool isRewarded)> callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetGameLevel(int level) = 0;

    virtual void SetHasUserConsent(bool consent) = 0;
    /// Opens the consent dialog under `canvas` if the ad service has asked for one, and tells whether it did.
    virtual bool ShowPendingGdprDialog(Node& canvas) = 0;

    virtual double GetLtAdValue() const = 0;
    virtual int GetFrequencyOfEvent(CountedEvent event) const = 0;

    // Messages that the call bridge passes on.
    /// Answers through `CallBridge::SendIntResult` before it returns.
    virtual void CheckOpenAdRestriction() = 0;
    virtual void OnOpenAdClosed() = 0;
    virtual void OnInhouseAdEvent(std::string_view json) = 0;

    Signal<> OnEventHandler_InterstitialShownCallBack;
    Signal<> OnEventHandler_InterstitialClosedCallBack;

protected:
    ~IAdRules() = default;
};

}  // namespace Velmora
