// Decides when the game shows which ad. Every screen asks for its ads here.
#pragma once

#include "ads/handler/QuibAdHandler.h"
#include "core/services/IAdRules.h"
#include "core/startup/IGameManager.h"

namespace Velmora {

class AdManager final : public GameManager, public IAdRules {
public:
    /// The answers to the app-open plug-in, which knows them by number.
    enum class OpenAdRestriction { NoRestriction = 0, NotFinishEnoughGames = 4, InSettingDialog = 5 };

    static constexpr char AnalyticsBootstrapClass[] = "com.corvex.ad.TAPlugin";

    /// Reports started at once. The plug-in follows when the remote configuration can be read.
    void Startup() override;

    bool PassFirstInterstitialConfig() const;
    /// By the player's level, and the time since the last full-screen ad of any kind.
    bool CanShowInterstitial(AdUnit unit) const;
    void ShowInterstitial(AdUnit unit) override;

    /// Waits up to eight seconds for a video. A new request takes the place of one that is unanswered.
    void ShowRewardVideo(AdUnit unit, std::function<void(bool isRewarded)> callback) override;
    bool IsRewardedVideoLoaded() const;
    void LoadRewardVideo();

    void ShowBanner() override;
    void HideBanner() override;

    static bool ShouldShowConsentDialog();
    void SetHasUserConsent(bool consent) override;
    bool ShowPendingGdprDialog(Node& canvas) override;

    void SetGameLevel(int level) override;
    double GetLtAdValue() const override;
    int GetFrequencyOfEvent(CountedEvent event) const override;
    void ShowMediationDebugger() const { _handler->ShowMediationDebugger(); }

    void CheckOpenAdRestriction() override;
    void OnOpenAdClosed() override { NoteFullScreenAd(); }
    void OnInhouseAdEvent(std::string_view json) override;

private:
    void OnCreate() override { _handler.emplace(); }
    void OnDestroy() override { _handler.reset(); }

    Routine InitSDK();
    void AddCallBackListener();
    void OnSdkInitSuccessCallBack();
    void OnRemoteConfigFetched();

    void ShowGdprIfNeed();
    void ShowGdprInGame();

    void NoteFullScreenAd();
    void InterstitialShownCallBack() { OnEventHandler_InterstitialShownCallBack.Emit(); }
    void InterstitialClosedCallBack();
    void InhouseRewardedVideoClosed();

    Routine ShowRewardedVideoWhenLoaded();
    void doShowRewardedVideo();
    void CloseLoadingPanel();
    void EndVideoWait();
    void ShowNoVideoToast();
    void notifyRewardCallback(bool isRewarded);

    std::optional<QuibSdk::QuibAdHandler> _handler;
    /// Unix seconds.
    std::int64_t _lastAdTime = 0;

    AdUnit _rewardUnit = AdUnit::AddCoins;
    std::function<void(bool)> _rewardCallback;
    RoutineHandle _videoWait;
    Ref<Node> _loadingPanel;

    bool _isPendingShowGdpr = false;
};

}  // namespace Velmora
