// Starts the ad plug-in, keeps its units loaded, and shows them. When to show one is for `AdManager` to say.
#pragma once

#include "ads/handler/AdData.h"
#include "ads/handler/ReloadAdData.h"
#include "ads/sdk/QuibSdkCallbacks.h"
#include "platform/base/Service.h"

#include <map>

namespace Velmora::QuibSdk {

class QuibAdjustTokens;

class QuibAdHandler final : public Object, public Service<QuibAdHandler> {
public:
    using Text = const std::string&;
    using RewardCallback = std::function<void(bool isRewarded)>;

    static constexpr int AutoFailedToRetryCountLimited = 8;

    /// Once the plug-in is up and the first loads have been asked for.
    static inline Signal<> OnSdkInitSuccessCallBack;

    static inline UnitEvent BannerLoadedSuccessCallBack;
    static inline FailureEvent BannerLoadedFailedCallBack;
    static inline UnitEvent BannerAdClickedCallback;
    static inline UnitEvent BannerAdCollapsedCallback;
    static inline UnitEvent BannerAdExpandedCallabck;

    static inline UnitEvent MrecLoadedSuccessCallBack;
    static inline FailureEvent MrecLoadedFailedCallBack;
    static inline UnitEvent MrecAdClickedCallback;
    static inline UnitEvent MrecAdCollapsedCallback;
    static inline UnitEvent MrecAdExpandedCallabck;

    static inline UnitEvent InterstitialLoadedSuccessCallBack;
    static inline FailureEvent InterstitialLoadedFailedCallBack;
    static inline FailureEvent InterstitialPlayFailedCallBack;
    static inline UnitEvent InterstitialOpenedCallBack;
    static inline UnitEvent InterstitialClosedCallBack;
    static inline UnitEvent InterstitialShownCallBack;
    static inline UnitEvent InterstitialClickedCallBack;

    static inline UnitEvent RewardedVideoLoadedSuccessCallBack;
    static inline FailureEvent RewardedVideoLoadedFailedCallBack;
    /// When the video appears, not when it ends.
    static inline UnitEvent RewardedVideoPlaySuccessCallBack;
    static inline UnitEvent RewardedVideoClickCallBack;
    static inline FailureEvent RewardedVideoPlayFailedCallBack;
    static inline RewardEvent RewardedVideoGetRewardCallBack;
    static inline UnitEvent RewardedVideoCloseCallBack;
    static inline UnitEvent RewardedVideoOpenedCallBack;

    static inline Signal<> GdprAcceptedCallback;
    static inline Signal<> GdprRejectCallback;
    static inline Signal<> GdprUnsetCallback;

    static QuibAdHandler& Instance() { return Get(); }

    // The plug-in as a whole.

    /// Without `enableAd`, only rewarded videos are ever loaded.
    void InitSDK(bool enableAd);
    bool Initialized() const { return _isInitSuccess; }
    /// Switches off every ad but the rewarded video, for good.
    void UpdateRemoveAdStatus();

    static bool ShouldShowConsentDialog();
    static void SetHasUserConsent(bool isConsent);
    void ShowConsentDialog();

    static void SetAdjustTokens(const QuibAdjustTokens& tokens);
    static int GetFrequencyOfEvent(CountedEvent event);
    static double GetLtAdValue();
    static void SetLoggerEnable(bool enableLogger);
    void ShowMediationDebugger() const;

    // By kind. The first six do nothing until the plug-in is up.

    /// A video answers once: when it closes, or when it fails to appear.
    void ShowAd(const AdType& adType, const Placement& placement = {}, RewardCallback rvRewardedCallBack = {});
    void HideAd(const AdType& adType) const;
    /// Asks for a load now.
    void TriggerAd(const AdType& adType, const Placement& placement = {});
    bool IsAdLoaded(const AdType& adType) const;
    void DestroyAd(const AdType& adType);
    void SetExtraParameterForMaxAd(const AdType& adType, Text key, Text value) const;
    static void SetInterstitialReloadAfterFailed(const AdType& adType, bool reload);
    static void SetRvReloadAfterFailed(const AdType& adType, bool reload);
    static void ReportShowAdLimitedByClient(const AdType& adType, Text limitation, const Placement& placement = {});

    // By unit.

    void LoadAdByData(const AdData& unit, const Placement& placement = {});
    /// Loads a unit that is not loaded. A banner refreshes itself, and is left alone.
    void ReloadAd(const AdData& unit, const Placement& placement = {});
    void ShowAdByData(const AdData& unit, RewardCallback callback, const Placement& placement = {});
    static void HideAdByData(const AdData& unit);
    bool IsAdLoadedByData(const AdData& unit) const;
    static void SetExtraParameterByData(const AdData& unit, Text key, Text value);
    static void DestroyOppAd(const AdData& unit);

    /// Calls in a row for one unit reload it after 2, 4, 8, 16, 32, 64, 64 and 64 seconds, and the next gives up.
    void ReloadAfterLoadingFailed(const AdData& unit);
    RoutineHandle CreateReloadAction(const AdData& unit, float delayTime);
    void CancelReloadTask(Text id);

    // By the unit's identifier.

    void RequestBanner(Text id, AdPosition position, const Placement& placement = {});
    void RequestMrec(Text id, AdPosition position, const Placement& placement = {});
    void LoadInterstitial(Text id, const Placement& placement = {});
    void LoadRewardedVideo(Text id, const Placement& placement = {});

    static void ShowBanner(Text id, const Placement& placement = {});
    static void ShowMrec(Text id, const Placement& placement = {});
    /// False when the plug-in has none ready.
    bool ShowInterstitial(Text id, const Placement& placement = {});
    bool ShowRewardedVideo(Text id, const Placement& placement = {});
    static void HideBanner(Text id);
    static void HideMrec(Text id);

    bool BannerLoaded(Text id) const { return IsSuccessStatus(id); }
    bool MrecLoaded(Text id) const { return IsSuccessStatus(id); }
    static bool InterstitialLoaded(Text id);
    static bool RewardedVideoLoaded(Text id);

    LoadAdStatus GetStatusBydId(Text id) const;
    void SetStatusBydId(Text id, LoadAdStatus status);
    void SetIdleStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Idle); }
    void SetLoadingStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Loading); }
    void SetSuccessStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Success); }
    void SetShowingStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Showing); }
    void SetShownStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Shown); }
    void SetFailedStatus(Text id) { SetStatusBydId(id, LoadAdStatus::Failed); }
    bool IsIdleStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Idle; }
    bool IsLoadingStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Loading; }
    bool IsSuccessStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Success; }
    bool IsShowingStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Showing; }
    bool IsShownStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Shown; }
    bool IsFailedStatus(Text id) const { return GetStatusBydId(id) == LoadAdStatus::Failed; }
    bool IsNeedToLoadAd(Text id) const { return IsIdleStatus(id) || IsShownStatus(id) || IsFailedStatus(id); }

private:
    /// Logs the refusal when the plug-in is not up.
    bool CheckInitialized() const;
    /// Nothing before the plug-in is up.
    std::optional<AdData> UnitOf(const AdType& adType) const;

    void AdSdkCallbacks_OnSdkInitializedEvent();
    void ResetAdStatus();
    void LoadAdAfterInit();
    void TryToLoadOtherAdsAfterBannerResult();

    void AddEventListener();
    void AddGdprListener();
    void RemoveAdDisabledAdListener() { _switchableListeners.clear(); }

    template <class... Args>
    Connection Listen(Signal<Args...>& event, void (QuibAdHandler::*handler)(Args...));

    void Interstitial_OnAdLoadedEvent(Text id);
    void Interstitial_OnAdLoadFailedEvent(Text id, const ErrorText& error);
    void Interstitial_OnAdDisplayedEvent(Text id);
    void Interstitial_OnAdDisplayFailedEvent(Text id, const ErrorText& error);
    void Interstitial_OnAdOpenedEvent(Text id);
    void Interstitial_OnAdHiddenEvent(Text id);

    void Rewarded_OnAdLoadedEvent(Text id);
    void Rewarded_OnAdLoadFailedEvent(Text id, const ErrorText& error);
    void Rewarded_OnAdDisplayedEvent(Text id);
    void Rewarded_OnAdDisplayFailedEvent(Text id, const ErrorText& error);
    void Rewarded_OnAdOpenedEvent(Text id);
    void Rewarded_OnAdReceivedRewardEvent(Text id, Text label, int amount);
    void Rewarded_OnAdHiddenEvent(Text id);
    void AnswerVideo(bool isRewarded);

    void Banner_OnAdLoadedEvent(Text id);
    void Banner_OnAdLoadFailedEvent(Text id, const ErrorText& error);
    void MRec_OnAdLoadedEvent(Text id);
    void MRec_OnAdLoadFailedEvent(Text id, const ErrorText& error);

    bool _isInitSuccess = false;
    bool _enableAd = true;
    /// The banner is asked for alone, so that it is there first.
    bool _shouldLoadOtherAdsAfterBannerResult = false;
    std::map<std::string, ReloadAdData> _autoReloadDict;
    RewardCallback _rvRewardedCallBack;
    bool _tempRvRewardedGotten = false;
    std::map<std::string, LoadAdStatus> _loadKeyValues;

    std::vector<Connection> _listeners;
    /// Of the ads that can be switched off.
    std::vector<Connection> _switchableListeners;
    std::vector<Connection> _consentListeners;
};

}  // namespace Velmora::QuibSdk
