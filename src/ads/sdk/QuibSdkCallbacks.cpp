/*
 * Turns each message from the plug-in into at most one event. The bridge hands the text to the
 * function registered in OnCreate, which passes it to OnQuibCallback; Parse finds the route for
 * its type, and the Read overload for that event's signature takes the arguments out. The result
 * is a closure that OnQuibCallback runs afterwards, so reading is finished before a handler
 * starts. The route table is built once and shared by all messages.
 */
#include "ads/sdk/QuibSdkCallbacks.h"

#include "ads/sdk/Messages.h"
#include "ads/sdk/QuibLogger.h"
#include "engine/scene/Node.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora::QuibSdk {

namespace {

using namespace Extensions;

/// An event with its arguments, ready to be raised.
using Notice = std::function<void()>;
using Routes = std::map<std::string_view, std::function<Notice(const Json& message)>>;

// The message is not looked at, so an event without arguments requires no key besides the type.
Notice Read(const Signal<>& event, const Json&)
{
    return [&event] { event.Emit(); };
}

// The id is read while the closure is being made, not when it runs. A missing key thus throws
// inside Parse, and the closure does not need the message, which is gone by the time it is called.
Notice Read(const UnitEvent& event, const Json& message)
{
    return [&event, id = AdID(message)] { event.Emit(id); };
}

// Both keys have to be present, but the error may be null, and the handlers then get an empty
// ErrorText.
Notice Read(const FailureEvent& event, const Json& message)
{
    return [&event, id = AdID(message), error = AdError(message)] { event.Emit(id, error); };
}

// A missing label drops the message, but a missing amount does not: the event is raised with -1.
Notice Read(const RewardEvent& event, const Json& message)
{
    return [&event, id = AdID(message), label = RewardLabel(message), amount = RewardAmount(message)] {
        event.Emit(id, label, amount);
    };
}

// The event's type selects the Read overload at compile time, so giving a signal another signature
// also changes which keys its messages need.
template <class Event>
Routes::value_type Route(std::string_view type, const Event& event)
{
    // Keeps a reference to the signal, which works because the signals are static members; one
    // with a shorter life would dangle.
    return {type, [&event](const Json& message) { return Read(event, message); }};
}

const Routes& AllRoutes()
{
    using namespace Messages;
    using Receiver = QuibSdkCallbacks;
    // Built on first use and then kept. The keys are views of constants, so they stay valid. If a
    // type were listed twice, its first route would win, as a map ignores later duplicates.
    static const Routes routes{
        Route(CallbackTypeSDKInitialized, Receiver::OnSdkInitializedCallback),
        Route(CallbackTypeInterstitialLoaded, Receiver::Interstitial::OnInterstitialAdLoadedCallback),
        Route(CallbackTypeInterstitialLoadFailed, Receiver::Interstitial::OnInterstitialAdLoadFailedCallback),
        Route(CallbackTypeInterstitialDisplayed, Receiver::Interstitial::OnInterstitialAdDisplayedCallback),
        Route(CallbackTypeInterstitialDisplayFailed, Receiver::Interstitial::OnInterstitialAdFailedToDisplayCallback),
        Route(CallbackTypeInterstitialClicked, Receiver::Interstitial::OnInterstitialAdClickedCallback),
        Route(CallbackTypeInterstitialOpened, Receiver::Interstitial::OnInterstitialAdOpenedCallback),
        Route(CallbackTypeInterstitialClosed, Receiver::Interstitial::OnInterstitialAdClosedCallback),
        Route(CallbackTypeRvLoaded, Receiver::Rv::OnRvAdLoadedCallback),
        Route(CallbackTypeRvLoadFailed, Receiver::Rv::OnRvAdLoadFailedCallback),
        Route(CallbackTypeRvDisplayed, Receiver::Rv::OnRvAdDisplayedCallback),
        Route(CallbackTypeRvDisplayFailed, Receiver::Rv::OnRvAdFailedToDisplayCallback),
        Route(CallbackTypeRvClicked, Receiver::Rv::OnRvAdClickedCallback),
        Route(CallbackTypeRvOpened, Receiver::Rv::OnRvAdOpenedCallback),
        Route(CallbackTypeRvClosed, Receiver::Rv::OnRvAdClosedCallback),
        Route(CallbackTypeRvRewarded, Receiver::Rv::OnRvAdRewardedCallback),
        Route(CallbackTypeBannerLoaded, Receiver::Banner::OnBannerLoadedCallback),
        Route(CallbackTypeBannerLoadFailed, Receiver::Banner::OnBannerLoadFailedCallback),
        Route(CallbackTypeBannerClicked, Receiver::Banner::OnBannerClickedCallback),
        Route(CallbackTypeBannerOpened, Receiver::Banner::OnBannerOpenedCallback),
        Route(CallbackTypeBannerClosed, Receiver::Banner::OnBannerClosedCallback),
        Route(CallbackTypeBannerExpanded, Receiver::Banner::OnBannerExpandedCallback),
        Route(CallbackTypeBannerCollapsed, Receiver::Banner::OnBannerCollapsedCallback),
        Route(CallbackTypeMRecLoaded, Receiver::MRec::OnMRecLoadedCallback),
        Route(CallbackTypeMRecLoadFailed, Receiver::MRec::OnMRecLoadFailedCallback),
        Route(CallbackTypeMRecClicked, Receiver::MRec::OnMRecClickedCallback),
        Route(CallbackTypeMRecOpened, Receiver::MRec::OnMRecOpenedCallback),
        Route(CallbackTypeMRecClosed, Receiver::MRec::OnMRecClosedCallback),
        Route(CallbackTypeMRecExpanded, Receiver::MRec::OnMRecExpandedCallback),
        Route(CallbackTypeMRecCollapsed, Receiver::MRec::OnMRecCollapsedCallback),
        Route(CallbackTypeGdprAccept, Receiver::GDPR::OnGdprAcceptCallback),
        Route(CallbackTypeGdprReject, Receiver::GDPR::OnGdprRejectCallback),
        Route(CallbackTypeGdprUnset, Receiver::GDPR::OnGdprUnsetCallback),
    };
    return routes;
}

/// Empty when the message calls for no event.
Notice Parse(const std::string& text)
{
    // Covers reading alone. An exception from an event's handler arises later, in OnQuibCallback,
    // and so is not taken for a bad message.
    try {
        // Text that is not an object becomes an empty one, so CallbackType throws on the next line
        // and the text is dropped like a message without a type.
        const Json message = QuibSdkUtils::Json2Dict(text).value_or(Json::object());
        const auto route = AllRoutes().find(CallbackType(message));
        return route == AllRoutes().end() ? Notice() : route->second(message);
    } catch (const std::invalid_argument& error) {
        Log::Error("A message of the ad plug-in was dropped: {}", error.what());
        return {};
    }
}

}  // namespace

void QuibSdkCallbacks::OnCreate()
{
    // A further receiver sets up nothing and leaves the first in charge. InitCallbacks then sees
    // that the instance is not the one it made.
    if (s_instance) {
        return;
    }
    s_instance = this;
    // The bridge is given one receiver for the whole run, so its node has to last beyond the scene
    // in which it was made.
    GetNode().KeepAcrossScenes();
    const auto receive = [](std::string_view method, const std::string& text) {
        if (method == MethodName) {
            OnQuibCallback(text);
        }
    };
    Platform::AndroidBridge::Get().SetReceiver(ObjectName, Guard(receive));
}

void QuibSdkCallbacks::OnQuibCallback(const std::string& properties)
{
    QuibLogger::D("OnQuibCallback:" + properties);
    // The closure is empty for a dropped message or an unknown type, and calling an empty
    // std::function would throw.
    if (const Notice raise = Parse(properties)) {
        raise();
    }
}

}  // namespace Velmora::QuibSdk
