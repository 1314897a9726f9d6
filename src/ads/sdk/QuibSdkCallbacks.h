// Receives the ad plug-in's messages and raises an event for each.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Velmora::QuibSdk {

/// The plug-in does not always say what went wrong.
using ErrorText = std::optional<std::string>;

using UnitEvent = Signal<const std::string& /*adUnitId*/>;
using FailureEvent = Signal<const std::string& /*adUnitId*/, const ErrorText&>;
using RewardEvent = Signal<const std::string& /*adUnitId*/, const std::string& /*label*/, int /*amount*/>;

// The events are static, so handlers can be connected before a receiver exists and do not depend
// on which instance takes the messages. A new event also needs a type in Messages and a line in
// AllRoutes, or no message raises it.
class QuibSdkCallbacks final : public Component {
public:
    /// Where the plug-in addresses its messages.
    static constexpr char ObjectName[] = "QuibSdkCallbacks";
    // Compared with the method name that arrives with each message; a message under another name
    // is ignored.
    static constexpr char MethodName[] = "OnQuibCallback";

    // Raised without arguments, so its message needs nothing but the type.
    static inline Signal<> OnSdkInitializedCallback;

    // The signal's type fixes what a message must hold: a UnitEvent needs ad_id, and a
    // FailureEvent needs both ad_id and error.
    struct Interstitial {
        static inline UnitEvent OnInterstitialAdLoadedCallback;
        static inline FailureEvent OnInterstitialAdLoadFailedCallback;
        static inline UnitEvent OnInterstitialAdDisplayedCallback;
        static inline FailureEvent OnInterstitialAdFailedToDisplayCallback;
        static inline UnitEvent OnInterstitialAdClickedCallback;
        static inline UnitEvent OnInterstitialAdOpenedCallback;
        static inline UnitEvent OnInterstitialAdClosedCallback;
    };

    // Has the same seven events as Interstitial, plus the reward.
    struct Rv {
        static inline UnitEvent OnRvAdLoadedCallback;
        static inline FailureEvent OnRvAdLoadFailedCallback;
        static inline UnitEvent OnRvAdDisplayedCallback;
        static inline FailureEvent OnRvAdFailedToDisplayCallback;
        static inline UnitEvent OnRvAdClickedCallback;
        static inline UnitEvent OnRvAdOpenedCallback;
        static inline UnitEvent OnRvAdClosedCallback;
        // Separate from OnRvAdClosedCallback, which carries no reward. An amount of -1 means that
        // the message had no usable whole number, so a handler has to tell it from a real reward.
        static inline RewardEvent OnRvAdRewardedCallback;
    };

    // Has no events for being displayed, but adds expanding and collapsing.
    struct Banner {
        static inline UnitEvent OnBannerLoadedCallback;
        static inline FailureEvent OnBannerLoadFailedCallback;
        static inline UnitEvent OnBannerClickedCallback;
        static inline UnitEvent OnBannerOpenedCallback;
        static inline UnitEvent OnBannerClosedCallback;
        static inline UnitEvent OnBannerExpandedCallback;
        static inline UnitEvent OnBannerCollapsedCallback;
    };

    // Mirrors Banner event for event.
    struct MRec {
        static inline UnitEvent OnMRecLoadedCallback;
        static inline FailureEvent OnMRecLoadFailedCallback;
        static inline UnitEvent OnMRecClickedCallback;
        static inline UnitEvent OnMRecOpenedCallback;
        static inline UnitEvent OnMRecClosedCallback;
        static inline UnitEvent OnMRecExpandedCallback;
        static inline UnitEvent OnMRecCollapsedCallback;
    };

    // These carry no ad unit and no text, so a handler learns the answer only from which event was
    // raised.
    struct GDPR {
        static inline Signal<> OnGdprAcceptCallback;
        static inline Signal<> OnGdprRejectCallback;
        static inline Signal<> OnGdprUnsetCallback;
    };

    /// The first receiver, which alone takes messages.
    static QuibSdkCallbacks* Instance() { return s_instance.Get(); }

    /// A message that cannot be read is dropped with an error; one of an unknown type, silently.
    static void OnQuibCallback(const std::string& properties);

private:
    // Claims s_instance and registers with the bridge, but only for the first receiver.
    void OnCreate() override;

    // Set by the first receiver's OnCreate. While it is null, EnsureCallbacks makes a receiver
    // before the next call.
    static inline Ref<QuibSdkCallbacks> s_instance;
};

}  // namespace Velmora::QuibSdk
