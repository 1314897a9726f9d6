// What the plug-in's messages do to the units, and which events they raise.
#include "ads/handler/QuibAdHandler.h"
#include "ads/sdk/QuibLogger.h"

namespace Velmora::QuibSdk {

namespace {

using Sdk = QuibSdkCallbacks;

// Writes one line such as "Banner_OnAdLoadedEvent --- adUnitId:abc;". An ending given by the
// caller takes the place of the semicolon.
void Trace(std::string_view handler, std::string_view id, std::string_view ending = ";")
{
    QuibLogger::D(fmt::format("{} --- adUnitId:{}{}", handler, id, ending));
}

void TraceFailure(std::string_view handler, std::string_view id, const ErrorText& error)
{
    Trace(handler, id, ";ErrorInfo:" + error.value_or(""));
}

/// For the messages that change nothing here, and are only passed on.
Connection Relay(std::string_view handler, UnitEvent& from, const UnitEvent& to)
{
    // The lambda keeps a reference to the target event and a view of the name, so the target must
    // outlive the connection and the name must be a text that lasts, such as a literal.
    return from.Connect([handler, &to](const std::string& id) {
        Trace(handler, id);
        to.Emit(id);
    });
}

Connection Relay(std::string_view handler, Signal<>& from, const Signal<>& to)
{
    return from.Connect([handler, &to] {
        QuibLogger::D(fmt::format("{};", handler));
        to.Emit();
    });
}

// Pushes the connections in the order of the arguments and moves each one; the elements of an
// initializer list are const and could not be moved from.
template <class... Connections>
std::vector<Connection> Together(Connections... connections)
{
    std::vector<Connection> all;
    (all.push_back(std::move(connections)), ...);
    return all;
}

}  // namespace

template <class... Args>
Connection QuibAdHandler::Listen(Signal<Args...>& event, void (QuibAdHandler::*handler)(Args...))
{
    // Args is deduced from both parameters, so a handler whose parameters differ from the event's
    // does not compile.
    return event.Connect(Guard(handler));
}

// Connects in two groups. _listeners holds the plug-in's start and the rewarded videos, which are
// connected whether ads are enabled or not; _switchableListeners holds interstitials, banners and
// MRecs, which are connected here if _enableAd is set. Separate lists let the second group go
// without touching the first.
void QuibAdHandler::AddEventListener()
{
    using Self = QuibAdHandler;

    _listeners =
        Together(Listen(Sdk::OnSdkInitializedCallback, &Self::AdSdkCallbacks_OnSdkInitializedEvent),
                 Listen(Sdk::Rv::OnRvAdLoadedCallback, &Self::Rewarded_OnAdLoadedEvent),
                 Listen(Sdk::Rv::OnRvAdLoadFailedCallback, &Self::Rewarded_OnAdLoadFailedEvent),
                 Listen(Sdk::Rv::OnRvAdDisplayedCallback, &Self::Rewarded_OnAdDisplayedEvent),
                 Listen(Sdk::Rv::OnRvAdFailedToDisplayCallback, &Self::Rewarded_OnAdDisplayFailedEvent),
                 Listen(Sdk::Rv::OnRvAdOpenedCallback, &Self::Rewarded_OnAdOpenedEvent),
                 Listen(Sdk::Rv::OnRvAdRewardedCallback, &Self::Rewarded_OnAdReceivedRewardEvent),
                 Listen(Sdk::Rv::OnRvAdClosedCallback, &Self::Rewarded_OnAdHiddenEvent),
                 Relay("Rewarded_OnAdClickedEvent", Sdk::Rv::OnRvAdClickedCallback, RewardedVideoClickCallBack));

    if (!_enableAd) {
        RemoveAdDisabledAdListener();
        return;
    }
    using Interstitial = Sdk::Interstitial;
    _switchableListeners = Together(
        Listen(Interstitial::OnInterstitialAdLoadedCallback, &Self::Interstitial_OnAdLoadedEvent),
        Listen(Interstitial::OnInterstitialAdLoadFailedCallback, &Self::Interstitial_OnAdLoadFailedEvent),
        Listen(Interstitial::OnInterstitialAdDisplayedCallback, &Self::Interstitial_OnAdDisplayedEvent),
        Listen(Interstitial::OnInterstitialAdFailedToDisplayCallback, &Self::Interstitial_OnAdDisplayFailedEvent),
        Listen(Interstitial::OnInterstitialAdOpenedCallback, &Self::Interstitial_OnAdOpenedEvent),
        Listen(Interstitial::OnInterstitialAdClosedCallback, &Self::Interstitial_OnAdHiddenEvent),
        Relay("Interstitial_OnAdClickedEvent", Interstitial::OnInterstitialAdClickedCallback,
              InterstitialClickedCallBack),

        Listen(Sdk::Banner::OnBannerLoadedCallback, &Self::Banner_OnAdLoadedEvent),
        Listen(Sdk::Banner::OnBannerLoadFailedCallback, &Self::Banner_OnAdLoadFailedEvent),
        Relay("Banner_OnAdClickedEvent", Sdk::Banner::OnBannerClickedCallback, BannerAdClickedCallback),
        Relay("Banner_OnAdCollapsedEvent", Sdk::Banner::OnBannerCollapsedCallback, BannerAdCollapsedCallback),
        Relay("Banner_OnAdExpandedEvent", Sdk::Banner::OnBannerExpandedCallback, BannerAdExpandedCallabck),

        Listen(Sdk::MRec::OnMRecLoadedCallback, &Self::MRec_OnAdLoadedEvent),
        Listen(Sdk::MRec::OnMRecLoadFailedCallback, &Self::MRec_OnAdLoadFailedEvent),
        Relay("MRec_OnAdClickedEvent", Sdk::MRec::OnMRecClickedCallback, MrecAdClickedCallback),
        Relay("MRec_OnAdCollapsedEvent", Sdk::MRec::OnMRecCollapsedCallback, MrecAdCollapsedCallback),
        Relay("MRec_OnAdExpandedEvent", Sdk::MRec::OnMRecExpandedCallback, MrecAdExpandedCallabck));
}

// Kept in a list of their own, apart from the ad listeners. The consent answers change no unit's
// status; they are logged and passed on.
void QuibAdHandler::AddGdprListener()
{
    _consentListeners = Together(Relay("GDPR_OnAcceptEvent", Sdk::GDPR::OnGdprAcceptCallback, GdprAcceptedCallback),
                                 Relay("GDPR_OnRejectEvent", Sdk::GDPR::OnGdprRejectCallback, GdprRejectCallback),
                                 Relay("GDPR_OnUnsetEvent", Sdk::GDPR::OnGdprUnsetCallback, GdprUnsetCallback));
}

void QuibAdHandler::Interstitial_OnAdLoadedEvent(Text id)
{
    Trace(__func__, id);
    // Changed before the event is raised, so that a listener that looks at the unit finds its new
    // status.
    SetSuccessStatus(id);
    InterstitialLoadedSuccessCallBack.Emit(id);
}

void QuibAdHandler::Interstitial_OnAdLoadFailedEvent(Text id, const ErrorText& error)
{
    TraceFailure(__func__, id, error);
    // Unlike a failed display, a failed load asks for no new one here; doing so could go round
    // through this method for as long as loads fail.
    SetFailedStatus(id);
    InterstitialLoadedFailedCallBack.Emit(id, error);
}

void QuibAdHandler::Interstitial_OnAdDisplayedEvent(Text id)
{
    Trace(__func__, id);
    SetShownStatus(id);
    InterstitialShownCallBack.Emit(id);
}

void QuibAdHandler::Interstitial_OnAdDisplayFailedEvent(Text id, const ErrorText& error)
{
    TraceFailure(__func__, id, error);
    // Raised while the unit still has its earlier status; the change and the new load follow the
    // listeners.
    InterstitialPlayFailedCallBack.Emit(id, error);
    // No close will follow to ask for the next one.
    SetFailedStatus(id);
    LoadInterstitial(id);
}

void QuibAdHandler::Interstitial_OnAdOpenedEvent(Text id)
{
    Trace(__func__, id, "");
    InterstitialOpenedCallBack.Emit(id);
    // The next one is asked for as soon as this one opens, and again when it closes.
    LoadInterstitial(id);
}

void QuibAdHandler::Interstitial_OnAdHiddenEvent(Text id)
{
    Trace(__func__, id);
    // Comes first, so that neither the listeners nor the load below find the unit still marked as
    // shown.
    SetIdleStatus(id);
    InterstitialClosedCallBack.Emit(id);
    LoadInterstitial(id);
}

void QuibAdHandler::Rewarded_OnAdLoadedEvent(Text id)
{
    Trace(__func__, id);
    SetSuccessStatus(id);
    RewardedVideoLoadedSuccessCallBack.Emit(id);
}

void QuibAdHandler::Rewarded_OnAdLoadFailedEvent(Text id, const ErrorText& error)
{
    TraceFailure(__func__, id, error);
    SetFailedStatus(id);
    RewardedVideoLoadedFailedCallBack.Emit(id, error);
}

void QuibAdHandler::Rewarded_OnAdDisplayedEvent(Text id)
{
    Trace("OnAdRevenuePaidEvent", id);
    SetShownStatus(id);
    RewardedVideoPlaySuccessCallBack.Emit(id);
}

void QuibAdHandler::Rewarded_OnAdDisplayFailedEvent(Text id, const ErrorText& error)
{
    Trace(__func__, id, fmt::format("; ErrorInfo:{}; ", error.value_or("")));
    RewardedVideoPlayFailedCallBack.Emit(id, error);
    SetFailedStatus(id);
    // Ends the wait of whoever asked for the video: a failed display brings no reward.
    AnswerVideo(false);
}

void QuibAdHandler::Rewarded_OnAdOpenedEvent(Text id)
{
    Trace(__func__, id, "");
    RewardedVideoOpenedCallBack.Emit(id);
}

void QuibAdHandler::Rewarded_OnAdReceivedRewardEvent(Text id, Text label, int amount)
{
    Trace(__func__, id, fmt::format("; Label:{}; Amount:{};", label, amount));
    // Noted for later: the callback of whoever asked for the video hears of it on close, while
    // listeners of the reward event hear at once.
    _tempRvRewardedGotten = true;
    RewardedVideoGetRewardCallBack.Emit(id, label, amount);
}

void QuibAdHandler::Rewarded_OnAdHiddenEvent(Text id)
{
    Trace(__func__, id);
    // Passed by value, so AnswerVideo can clear the flag and still report it. After a reward and a
    // close the callback gets true; after a close alone, false.
    AnswerVideo(_tempRvRewardedGotten);
    SetIdleStatus(id);
    RewardedVideoCloseCallBack.Emit(id);
    LoadRewardedVideo(id);
}

void QuibAdHandler::AnswerVideo(bool isRewarded)
{
    // Cleared first, since the callback may ask for another video.
    _tempRvRewardedGotten = false;
    // The exchange empties the member before the call, so a callback is answered at most once, and
    // one stored during the call is kept for the next video. With none waiting, nothing is called.
    if (const RewardCallback callback = std::exchange(_rvRewardedCallBack, {})) {
        callback(isRewarded);
    }
}

void QuibAdHandler::Banner_OnAdLoadedEvent(Text id)
{
    Trace(__func__, id);
    SetSuccessStatus(id);
    BannerLoadedSuccessCallBack.Emit(id);
    TryToLoadOtherAdsAfterBannerResult();
}

void QuibAdHandler::Banner_OnAdLoadFailedEvent(Text id, const ErrorText& error)
{
    TraceFailure(__func__, id, error);
    BannerLoadedFailedCallBack.Emit(id, error);
    SetFailedStatus(id);
    // Called after a failure as well as a success, so the other ads do not depend on the banner
    // having loaded.
    TryToLoadOtherAdsAfterBannerResult();
}

void QuibAdHandler::MRec_OnAdLoadedEvent(Text id)
{
    Trace(__func__, id);
    SetSuccessStatus(id);
    MrecLoadedSuccessCallBack.Emit(id);
}

void QuibAdHandler::MRec_OnAdLoadFailedEvent(Text id, const ErrorText& error)
{
    TraceFailure(__func__, id, error);
    // Status first, then the event; unlike a banner's result, this one sets off no load of other
    // ads.
    SetFailedStatus(id);
    MrecLoadedFailedCallBack.Emit(id, error);
}

}  // namespace Velmora::QuibSdk
