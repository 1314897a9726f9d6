// Starting the plug-in, and what callers ask for by kind.
#include "ads/handler/QuibAdHandler.h"

#include "ads/handler/AdConfig.h"
#include "ads/sdk/QuibLogger.h"
#include "ads/sdk/QuibSdkAndroid.h"

namespace Velmora::QuibSdk {

void QuibAdHandler::InitSDK(bool enableAd)
{
    _enableAd = enableAd;
    // Listeners go in before the plug-in starts, so that an event raised during the start finds
    // them. Until the initialized event is handled, `UnitOf` yields nothing.
    AddEventListener();
    _isInitSuccess = false;
    QuibSdkAndroid::InitializeSdk();
}

void QuibAdHandler::AdSdkCallbacks_OnSdkInitializedEvent()
{
    // The reset has to come first: it makes the units Idle, without which a status left from an
    // earlier start could block the loads. The signal goes last, when those loads have been
    // requested.
    ResetAdStatus();
    LoadAdAfterInit();
    OnSdkInitSuccessCallBack.Emit();
}

void QuibAdHandler::ResetAdStatus()
{
    _isInitSuccess = true;
    // Arms `TryToLoadOtherAdsAfterBannerResult` for one run.
    _shouldLoadOtherAdsAfterBannerResult = true;
    for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        SetIdleStatus(unit.Id);
    }
    for (const AdData& unit : AdConfig::OppMediationAdUnitConfigArray()) {
        DestroyOppAd(unit);
    }
}

void QuibAdHandler::LoadAdAfterInit()
{
    for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        // With ads on, only banners go out now and the rest wait for the banner's result. With ads
        // off no banner is requested, so there is no result to wait for and the videos are loaded
        // at once.
        if (_enableAd ? unit.Is<BannerData>() : unit.Is<RewardedVideoData>()) {
            LoadAdByData(unit);
        }
    }
}

void QuibAdHandler::TryToLoadOtherAdsAfterBannerResult()
{
    // Reads and clears the flag in one step, so only the first call after a reset loads anything.
    if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) {
        return;
    }
    for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (!unit.Is<BannerData>()) {
            LoadAdByData(unit);
        }
    }
}

void QuibAdHandler::UpdateRemoveAdStatus()
{
    // Returns if ads were off already. Reloads still waiting need no cancelling: the flag is now
    // false, and the request methods for banners, MRECs and interstitials check it when their turn
    // comes.
    if (!std::exchange(_enableAd, false)) {
        return;
    }
    RemoveAdDisabledAdListener();
    for (const AdData& unit : AdConfig::CurrMediationAdUnitConfigArray()) {
        if (unit.Is<BannerData>() || unit.Is<MRecData>()) {
            HideAdByData(unit);
            DestroyOppAd(unit);
        }
    }
}

bool QuibAdHandler::ShouldShowConsentDialog()
{
    return QuibSdkAndroid::ShouldShowConsentDialog();
}

void QuibAdHandler::SetHasUserConsent(bool isConsent)
{
    QuibSdkAndroid::SetHasUserConsent(isConsent);
}

void QuibAdHandler::ShowConsentDialog()
{
    AddGdprListener();
    QuibSdkAndroid::ShowConsentDialog();
}

void QuibAdHandler::SetAdjustTokens(const QuibAdjustTokens& tokens)
{
    QuibSdkAndroid::SetAdjustTokens(tokens);
}

int QuibAdHandler::GetFrequencyOfEvent(CountedEvent event)
{
    return QuibSdkAndroid::GetFrequencyOfEvent(event);
}

double QuibAdHandler::GetLtAdValue()
{
    return QuibSdkAndroid::GetLtAdValue();
}

void QuibAdHandler::SetLoggerEnable(bool enableLogger)
{
    QuibLogger::LogEnabled = enableLogger;
    QuibSdkAndroid::EnableAdLog(enableLogger);
}

void QuibAdHandler::ShowMediationDebugger() const
{
    if (CheckInitialized()) {
        QuibSdkAndroid::ShowMediationDebugger();
    }
}

bool QuibAdHandler::CheckInitialized() const
{
    if (!_isInitSuccess) {
        QuibLogger::E("PindlSDK not initialize,please call InitSDK first.");
    }
    return _isInitSuccess;
}

std::optional<AdData> QuibAdHandler::UnitOf(const AdType& adType) const
{
    // Empty both before the plug-in is up and when `AdConfig` yields no unit; callers treat the
    // two alike.
    return CheckInitialized() ? AdConfig::GetAdData(adType) : std::nullopt;
}

void QuibAdHandler::ShowAd(const AdType& adType, const Placement& placement, RewardCallback rvRewardedCallBack)
{
    if (const auto unit = UnitOf(adType)) {
        ShowAdByData(*unit, std::move(rvRewardedCallBack), placement);
    }
}

void QuibAdHandler::HideAd(const AdType& adType) const
{
    if (const auto unit = UnitOf(adType)) {
        HideAdByData(*unit);
    }
}

void QuibAdHandler::TriggerAd(const AdType& adType, const Placement& placement)
{
    if (const auto unit = UnitOf(adType)) {
        // Drops the waiting reload, so that it does not follow this one, and its count with it:
        // after five failures in a row the next wait is 2 seconds again, not 64.
        CancelReloadTask(unit->Id);
        ReloadAd(*unit, placement);
    }
}

bool QuibAdHandler::IsAdLoaded(const AdType& adType) const
{
    // The flag is tested here first because `UnitOf` would log an error, and asking whether an ad
    // is loaded is no mistake before the start.
    const auto unit = _isInitSuccess ? UnitOf(adType) : std::nullopt;
    return unit && IsAdLoadedByData(*unit);
}

void QuibAdHandler::DestroyAd(const AdType& adType)
{
    const auto unit = _isInitSuccess ? UnitOf(adType) : std::nullopt;
    // Full-screen units are never destroyed here, and an MREC is left alone while it loads.
    if (unit && (unit->Is<BannerData>() || (unit->Is<MRecData>() && !IsLoadingStatus(unit->Id)))) {
        DestroyOppAd(*unit);
        // Without this a status of Success would remain, and `IsNeedToLoadAd` would refuse to load
        // the unit again.
        SetIdleStatus(unit->Id);
    }
}

void QuibAdHandler::SetExtraParameterForMaxAd(const AdType& adType, Text key, Text value) const
{
    if (const auto unit = UnitOf(adType)) {
        SetExtraParameterByData(*unit, key, value);
    }
}

void QuibAdHandler::SetInterstitialReloadAfterFailed(const AdType& adType, bool reload)
{
    // Goes to `AdConfig` directly and not through `UnitOf`, so this setting can be made before the
    // plug-in is up.
    if (const auto unit = AdConfig::GetAdData(adType)) {
        QuibSdkAndroid::SetInterstitialReloadAfterFailed(unit->Id, reload);
    }
}

void QuibAdHandler::SetRvReloadAfterFailed(const AdType& adType, bool reload)
{
    if (const auto unit = AdConfig::GetAdData(adType)) {
        QuibSdkAndroid::SetRVReloadAfterFailed(unit->Id, reload);
    }
}

void QuibAdHandler::ReportShowAdLimitedByClient(const AdType& adType, Text limitation, const Placement& placement)
{
    if (const auto unit = AdConfig::GetAdData(adType)) {
        QuibSdkAndroid::ReportShowAdLimitedByClient(unit->Id, limitation, placement);
    }
}

}  // namespace Velmora::QuibSdk
