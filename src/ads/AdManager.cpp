// The rules of interstitials, videos and the app-open ad.
#include "ads/AdManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "ads/plugins/InhouseAd.h"
#include "ads/sdk/QuibSdkAndroid.h"
#include "core/account/AccountManager.h"
#include "core/bridge/CallBridge.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IRemoteConfig.h"
#include "core/services/RemoteConfigKeys.h"
#include "core/settings/SettingPanel.h"
#include "core/startup/Managers.h"
#include "core/ui/panels/Panel.h"
#include "core/ui/panels/Toast.h"
#include "platform/base/Log.h"

namespace Velmora {

using namespace QuibSdk;

namespace {

/// In seconds. A negative interval switches the placement off.
int IntervalOf(AdUnit unit)
{
    const IRemoteConfig& remote = Managers::Firebase();
    switch (unit) {
    case AdUnit::GameEnter:
        return remote.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_ENTER);
    case AdUnit::GameFinish:
        return remote.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_DONE);
    case AdUnit::GameRestart:
        return remote.GetIntRemoteConfig(RemoteConfigKeys::INTERSTITIAL_INTERVAL_RETRY);
    default:
        // Other placements have no setting of their own. With 0 they still need the clock to have
        // moved past the last ad.
        return 0;
    }
}

}  // namespace

bool AdManager::PassFirstInterstitialConfig() const
{
    // The setting is the first puzzle index that passes: with 3, index 2 is refused and index 3 is
    // allowed. The app-open ad is held back by the same test.
    return Managers::UserData().CurrentPuzzleIndex() >=
           Managers::Firebase().GetIntRemoteConfig(RemoteConfigKeys::FIRST_INTERSTITIAL);
}

bool AdManager::CanShowInterstitial(AdUnit unit) const
{
    const int interval = IntervalOf(unit);
    // The comparison is strict: with an interval of 60, an ad is refused after 60 seconds and
    // allowed after 61. A negative interval needs its own test, because any elapsed time would
    // exceed it. Since _lastAdTime starts at 0, the interval does not hold back the first ad of a
    // run.
    return PassFirstInterstitialConfig() && interval >= 0 && TimeUtils::Elpased(_lastAdTime) > interval;
}

void AdManager::ShowInterstitial(AdUnit unit)
{
    if (!CanShowInterstitial(unit)) {
        Log::Info("Interstitial not show due to frq control");
    } else if (_handler->IsAdLoaded(AdType::Interstitial::Default)) {
        _handler->ShowAd(AdType::Interstitial::Default, std::string(NameOf(unit)));
        // The clock starts when the ad is shown and again when it closes, so the time spent
        // watching does not use up the interval. When no ad is loaded, the clock is left alone.
        NoteFullScreenAd();
    }
}

void AdManager::InterstitialClosedCallBack()
{
    // Noted before the signal goes out, so a listener that asks for another interstitial is
    // already measured against this one.
    NoteFullScreenAd();
    OnEventHandler_InterstitialClosedCallBack.Emit();
}

void AdManager::NoteFullScreenAd()
{
    _lastAdTime = TimeUtils::GetUnixTimestamp();
}

void AdManager::ShowRewardVideo(AdUnit unit, std::function<void(bool)> callback)
{
    // Left running, an earlier wait would give up in this request's name.
    EndVideoWait();
    // The unit and callback are members because the answer arrives after this call has returned.
    // An unanswered callback is replaced here without being called.
    _rewardUnit = unit;
    _rewardCallback = std::move(callback);
    _videoWait = StartRoutine(ShowRewardedVideoWhenLoaded());
}

bool AdManager::IsRewardedVideoLoaded() const
{
    return _handler->IsAdLoaded(AdType::RewardedVideo::MainRewarded);
}

void AdManager::LoadRewardVideo()
{
    _handler->TriggerAd(AdType::RewardedVideo::MainRewarded);
}

// Looks for a video at once and then after each second, at 0, 1 and so on up to 7, and gives up at
// 8. A video that is already loaded is shown on the first pass, with no loading panel and no wait.
Routine AdManager::ShowRewardedVideoWhenLoaded()
{
    constexpr int MostTries = 8;
    constexpr float TryInterval = 1;

    if (!IsRewardedVideoLoaded()) {
        _loadingPanel = Utils::ShowLoading().Wait();
        LoadRewardVideo();
    }
    for (int tries = 0; tries < MostTries; ++tries) {
        if (IsRewardedVideoLoaded()) {
            CloseLoadingPanel();
            doShowRewardedVideo();
            co_return;
        }
        co_await Seconds(TryInterval);
    }
    CloseLoadingPanel();
    ShowNoVideoToast();
    // Has to stay the last step: it stops _videoWait, which is the handle of this very routine.
    notifyRewardCallback(false);
}

void AdManager::doShowRewardedVideo()
{
    _handler->ShowAd(AdType::RewardedVideo::MainRewarded, std::string(NameOf(_rewardUnit)),
                     Guard(&AdManager::notifyRewardCallback));
}

void AdManager::CloseLoadingPanel()
{
    // The member is emptied as the panel is handed over, so a repeated call does not destroy the
    // same panel twice. Repeats are normal, since both the routine and EndVideoWait close it.
    Panel::DestroyPanel(std::exchange(_loadingPanel, {}).Get());
}

void AdManager::EndVideoWait()
{
    // A stopped routine no longer reaches its own closing of the panel, so that is done here.
    _videoWait.Stop();
    CloseLoadingPanel();
}

void AdManager::ShowNoVideoToast()
{
    // Without a current canvas the toast is left out, and the caller is not told.
    if (Node* canvas = Utils::GetCurrentUiCanvas()) {
        Toast::Show("LoadAdFailedToast-Content", canvas);
    }
}

void AdManager::notifyRewardCallback(bool isRewarded)
{
    // An answered request has nothing left to wait for, whichever video answered it.
    EndVideoWait();
    // Taken out before it is called, for two reasons: a second answer to the same request finds
    // nothing to call, and a callback that asks for another video can store a new one without
    // losing it. For the same reason the old wait ends first, or it would be the new wait that is
    // stopped.
    if (const auto callback = std::exchange(_rewardCallback, {})) {
        callback(isRewarded);
    }
}

void AdManager::InhouseRewardedVideoClosed()
{
    NoteFullScreenAd();
    notifyRewardCallback(true);
}

void AdManager::OnInhouseAdEvent(std::string_view json)
{
    InhouseAd::HandleEvent(json);
}

void AdManager::CheckOpenAdRestriction()
{
    // The answer goes back over CallBridge as a number, not as a return value. The level test
    // comes first, so a new player with the settings open gets 4, not 5. Signing in counts as
    // being in the settings.
    OpenAdRestriction answer = OpenAdRestriction::NoRestriction;
    if (!PassFirstInterstitialConfig()) {
        answer = OpenAdRestriction::NotFinishEnoughGames;
    } else if (SettingPanel::IsShowing || Managers::Account().IsSigningIn()) {
        answer = OpenAdRestriction::InSettingDialog;
    }
    CallBridge::SendIntResult(static_cast<int>(answer));
}

void AdManager::ShowBanner()
{
    _handler->ShowAd(AdType::Banner::Default);
}

void AdManager::HideBanner()
{
    _handler->HideAd(AdType::Banner::Default);
}

void AdManager::SetGameLevel(int level)
{
    QuibSdkAndroid::SetGameLevel(level);
}

double AdManager::GetLtAdValue() const
{
    return QuibAdHandler::GetLtAdValue();
}

int AdManager::GetFrequencyOfEvent(CountedEvent event) const
{
    return QuibAdHandler::GetFrequencyOfEvent(event);
}

}  // namespace Velmora
