// Loading, showing and reloading one unit.
#include "ads/handler/QuibAdHandler.h"
#include "ads/handler/ScheduleThread.h"
#include "ads/sdk/QuibLogger.h"
#include "ads/sdk/QuibSdkAndroid.h"

namespace Velmora::QuibSdk {

namespace {

// Inherits from every lambda it is given and merges their call operators into one overload set, so
// `std::visit` can pick the case whose parameter matches the format held.
template <class... Cases>
struct Overloads : Cases... {
    using Cases::operator()...;
};

/// Runs the case that takes the unit's format. A format without a case does not compile.
template <class... Cases>
auto ByFormat(const AdData& unit, Cases... cases)
{
    // `std::visit` needs all cases to return the same type: `bool` in `IsAdLoadedByData`, nothing
    // in the callers that only act.
    return std::visit(Overloads<Cases...>{cases...}, unit.Format);
}

}  // namespace

void QuibAdHandler::LoadAdByData(const AdData& unit, const Placement& placement)
{
    ByFormat(
        unit, [&](BannerData banner) { RequestBanner(unit.Id, banner.BannerPosition, placement); },
        [&](MRecData mrec) { RequestMrec(unit.Id, mrec.MrecPosition, placement); },
        [&](InterstitialData) { LoadInterstitial(unit.Id, placement); },
        [&](RewardedVideoData) { LoadRewardedVideo(unit.Id, placement); });
}

void QuibAdHandler::ReloadAd(const AdData& unit, const Placement& placement)
{
    // A unit that is still loading passes this test too. It is stopped further on, where
    // `IsNeedToLoadAd` turns the request down.
    if (!unit.Is<BannerData>() && !IsAdLoadedByData(unit)) {
        LoadAdByData(unit, placement);
    }
}

void QuibAdHandler::ShowAdByData(const AdData& unit, RewardCallback callback, const Placement& placement)
{
    ByFormat(
        unit, [&](BannerData) { ShowBanner(unit.Id, placement); }, [&](MRecData) { ShowMrec(unit.Id, placement); },
        [&](InterstitialData) { ShowInterstitial(unit.Id, placement); },
        [&](RewardedVideoData) {
            // Only a video keeps the callback; the other formats ignore it. It replaces the one
            // from an earlier video, and the reward flag is cleared with it so that an earlier
            // reward does not count for this one.
            _rvRewardedCallBack = std::move(callback);
            _tempRvRewardedGotten = false;
            ShowRewardedVideo(unit.Id, placement);
        });
}

void QuibAdHandler::HideAdByData(const AdData& unit)
{
    if (unit.Is<BannerData>()) {
        HideBanner(unit.Id);
    } else if (unit.Is<MRecData>()) {
        HideMrec(unit.Id);
    }
}

bool QuibAdHandler::IsAdLoadedByData(const AdData& unit) const
{
    // Banners and MRECs go by the status kept here, which showing them does not change, so one on
    // screen still counts as loaded. For the full-screen formats the plug-in itself is asked.
    return ByFormat(
        unit, [&](BannerData) { return BannerLoaded(unit.Id); }, [&](MRecData) { return MrecLoaded(unit.Id); },
        [&](InterstitialData) { return InterstitialLoaded(unit.Id); },
        [&](RewardedVideoData) { return RewardedVideoLoaded(unit.Id); });
}

void QuibAdHandler::SetExtraParameterByData(const AdData& unit, Text key, Text value)
{
    ByFormat(
        unit, [&](BannerData) { QuibSdkAndroid::SetBannerExtraParametersForMax(unit.Id, key, value); },
        [&](MRecData) { QuibSdkAndroid::SetMRecExtraParametersForMax(unit.Id, key, value); },
        [&](InterstitialData) { QuibSdkAndroid::SetInterstitialExtraParametersForMax(unit.Id, key, value); },
        [&](RewardedVideoData) { QuibSdkAndroid::SetRewardedExtraParametersForMax(unit.Id, key, value); });
}

void QuibAdHandler::DestroyOppAd(const AdData& unit)
{
    ByFormat(
        unit, [&](BannerData) { QuibSdkAndroid::DestroyBanner(unit.Id); },
        [&](MRecData) { QuibSdkAndroid::DestroyMRec(unit.Id); },
        [&](InterstitialData) { QuibSdkAndroid::DestroyInterstitial(unit.Id); },
        [&](RewardedVideoData) { QuibSdkAndroid::DestroyRv(unit.Id); });
}

void QuibAdHandler::ReloadAfterLoadingFailed(const AdData& unit)
{
    constexpr int MostDoublings = 6;

    QuibLogger::D("ReloadAfterLoadingFailed, adUnitId:" + unit.Id);
    // The count is that of the last reload scheduled, and 0 without one. The entry stays after its
    // wait has run out, which is how the next failure knows how far the doubling has got.
    int count = 0;
    if (const auto earlier = _autoReloadDict.find(unit.Id); earlier != _autoReloadDict.end()) {
        count = earlier->second.getCurrentCount();
        QuibLogger::D(fmt::format("ReloadAfterLoadingFailed, adUnitId:{}; reloadAdData:{} ; currentCount:{}", unit.Id,
                                  earlier->second.ToString(), count));
        // Takes the old entry out as well as stopping it. `emplace` would not overwrite an entry
        // still there, and `earlier` is invalid from here on, so the count is read first.
        CancelReloadTask(unit.Id);
    }
    if (count < AutoFailedToRetryCountLimited) {
        // A count of 0 gives 1 << 1, or 2 seconds; a count of 7 gives 1 << 6, or 64. At 8 nothing
        // is scheduled and the entry is already gone, so a later failure starts again at 2
        // seconds.
        const auto wait = static_cast<float>(1 << std::min(MostDoublings, count + 1));
        _autoReloadDict.emplace(unit.Id, ReloadAdData(count + 1, CreateReloadAction(unit, wait)));
    }
}

RoutineHandle QuibAdHandler::CreateReloadAction(const AdData& unit, float delayTime)
{
    // The unit is captured by copy, since the caller's reference may not last through the wait.
    // The placement is not carried over: the reload goes out without one.
    return ScheduleThread::Delay(delayTime, Guard([this, unit] { ReloadAd(unit); }));
}

void QuibAdHandler::CancelReloadTask(Text id)
{
    // An unknown identifier gives an empty node and nothing happens. Removing the entry also
    // forgets the count of failures.
    if (const auto entry = _autoReloadDict.extract(id)) {
        entry.mapped().getCurrentSource().Stop();
    }
}

void QuibAdHandler::RequestBanner(Text id, AdPosition position, const Placement& placement)
{
    // Only an idle, shown or failed unit is requested. The status turns to Loading before the
    // plug-in is called, so a second request is dropped, and an answer that came during the call
    // would not be overwritten.
    if (_enableAd && IsNeedToLoadAd(id)) {
        SetLoadingStatus(id);
        QuibSdkAndroid::LoadBanner(id, position, placement);
    }
}

void QuibAdHandler::RequestMrec(Text id, AdPosition position, const Placement& placement)
{
    if (_enableAd && IsNeedToLoadAd(id)) {
        SetLoadingStatus(id);
        QuibSdkAndroid::LoadMRec(id, position, placement);
    }
}

void QuibAdHandler::LoadInterstitial(Text id, const Placement& placement)
{
    if (_enableAd && IsNeedToLoadAd(id)) {
        SetLoadingStatus(id);
        QuibSdkAndroid::LoadInterstitial(id, placement);
    }
}

void QuibAdHandler::LoadRewardedVideo(Text id, const Placement& placement)
{
    // `_enableAd` is left out on purpose of the rule that videos load even with the other ads
    // switched off.
    if (IsNeedToLoadAd(id) && !RewardedVideoLoaded(id)) {
        SetLoadingStatus(id);
        QuibSdkAndroid::LoadRv(id, placement);
    }
}

void QuibAdHandler::ShowBanner(Text id, const Placement& placement)
{
    QuibSdkAndroid::ShowBanner(id, placement);
}

void QuibAdHandler::ShowMrec(Text id, const Placement& placement)
{
    QuibSdkAndroid::ShowMRec(id, placement);
}

bool QuibAdHandler::ShowInterstitial(Text id, const Placement& placement)
{
    if (!InterstitialLoaded(id)) {
        return false;
    }
    // While the status is Showing, `IsNeedToLoadAd` refuses a new load for this unit.
    SetShowingStatus(id);
    QuibSdkAndroid::ShowInterstitial(id, placement);
    return true;
}

bool QuibAdHandler::ShowRewardedVideo(Text id, const Placement& placement)
{
    if (!RewardedVideoLoaded(id)) {
        return false;
    }
    SetShowingStatus(id);
    QuibSdkAndroid::ShowRv(id, placement);
    return true;
}

void QuibAdHandler::HideBanner(Text id)
{
    QuibSdkAndroid::HideBanner(id);
}

void QuibAdHandler::HideMrec(Text id)
{
    QuibSdkAndroid::HideMRec(id);
}

bool QuibAdHandler::InterstitialLoaded(Text id)
{
    return QuibSdkAndroid::IsInterstitialReady(id);
}

bool QuibAdHandler::RewardedVideoLoaded(Text id)
{
    return QuibSdkAndroid::IsRvReady(id);
}

LoadAdStatus QuibAdHandler::GetStatusBydId(Text id) const
{
    // Looks up without inserting: a unit never heard of reads as Idle, and so may be loaded.
    const auto found = _loadKeyValues.find(id);
    return found == _loadKeyValues.end() ? LoadAdStatus::Idle : found->second;
}

void QuibAdHandler::SetStatusBydId(Text id, LoadAdStatus status)
{
    if (!id.empty()) {
        _loadKeyValues[id] = status;
    }
}

}  // namespace Velmora::QuibSdk
