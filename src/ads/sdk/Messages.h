// The vocabulary of the ad plug-in's messages, and how to read one.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::QuibSdk {

namespace Messages {

// Parse reads this key first. Its value picks the route in AllRoutes, and a message without it is
// dropped.
inline constexpr std::string_view CallbackPropsType = "type";
// Needed by each event that carries an ad unit, so such a message without it raises nothing.
inline constexpr std::string_view CallbackPropsAdid = "ad_id";
// Must be present in a failure message but may be null: a null reaches the handlers as no text,
// while a missing key drops the message.
inline constexpr std::string_view CallbackPropsError = "error";
inline constexpr std::string_view CallbackPropsRewardLabel = "reward_label";
// Has to be a JSON integer. A value of another kind is passed on as -1, and the reward is still
// raised.
inline constexpr std::string_view CallbackPropsRewardAmount = "reward_amount";
inline constexpr std::string_view CallbackPropsADEventKey = "ad_event_key";
// Counts only when it is a JSON object; a list or a text here reads as an empty object.
inline constexpr std::string_view CallbackPropsADEventParams = "ad_event_params";

// The values from here on are compared with a message's type character for character, so a change
// of case or spelling makes the lookup miss and the message is ignored without an error.
inline constexpr std::string_view CallbackTypeSDKInitialized = "OnSdkInitializedCallback";
inline constexpr std::string_view CallbackTypeADEvent = "OnAdEventCallback";

inline constexpr std::string_view CallbackTypeInterstitialLoaded = "OnInterstitialLoadedCallback";
inline constexpr std::string_view CallbackTypeInterstitialLoadFailed = "OnInterstitialLoadFailedCallback";
inline constexpr std::string_view CallbackTypeInterstitialDisplayed = "OnInterstitialDisplayedCallback";
// Raises OnInterstitialAdFailedToDisplayCallback, whose words stand in another order. As a failure
// message it needs the error key besides ad_id.
inline constexpr std::string_view CallbackTypeInterstitialDisplayFailed = "OnInterstitialDisplayFailedCallback";
inline constexpr std::string_view CallbackTypeInterstitialClicked = "OnInterstitialClickedCallback";
inline constexpr std::string_view CallbackTypeInterstitialOpened = "OnInterstitialOpenedCallback";
inline constexpr std::string_view CallbackTypeInterstitialClosed = "OnInterstitialClosedCallback";

inline constexpr std::string_view CallbackTypeRvLoaded = "OnRvLoadedCallback";
inline constexpr std::string_view CallbackTypeRvLoadFailed = "OnRvLoadFailedCallback";
inline constexpr std::string_view CallbackTypeRvDisplayed = "OnRvDisplayedCallback";
// Raises OnRvAdFailedToDisplayCallback, with the same change of word order as for interstitials.
inline constexpr std::string_view CallbackTypeRvDisplayFailed = "OnRvDisplayFailedCallback";
inline constexpr std::string_view CallbackTypeRvClicked = "OnRvClickedCallback";
inline constexpr std::string_view CallbackTypeRvOpened = "OnRvOpenedCallback";
inline constexpr std::string_view CallbackTypeRvClosed = "OnRvClosedCallback";
// The one routed type that reads the reward keys: reward_label is required, reward_amount is not.
inline constexpr std::string_view CallbackTypeRvRewarded = "OnRvRewardedCallback";

// The banner and MRec types are routed to events of exactly the same names, whereas the
// interstitial and Rv events have an extra "Ad" in theirs.
inline constexpr std::string_view CallbackTypeBannerLoaded = "OnBannerLoadedCallback";
inline constexpr std::string_view CallbackTypeBannerLoadFailed = "OnBannerLoadFailedCallback";
inline constexpr std::string_view CallbackTypeBannerClicked = "OnBannerClickedCallback";
inline constexpr std::string_view CallbackTypeBannerOpened = "OnBannerOpenedCallback";
inline constexpr std::string_view CallbackTypeBannerClosed = "OnBannerClosedCallback";
inline constexpr std::string_view CallbackTypeBannerExpanded = "OnBannerExpandedCallback";
inline constexpr std::string_view CallbackTypeBannerCollapsed = "OnBannerCollapsedCallback";

inline constexpr std::string_view CallbackTypeMRecLoaded = "OnMRecLoadedCallback";
inline constexpr std::string_view CallbackTypeMRecLoadFailed = "OnMRecLoadFailedCallback";
inline constexpr std::string_view CallbackTypeMRecClicked = "OnMRecClickedCallback";
inline constexpr std::string_view CallbackTypeMRecOpened = "OnMRecOpenedCallback";
inline constexpr std::string_view CallbackTypeMRecClosed = "OnMRecClosedCallback";
inline constexpr std::string_view CallbackTypeMRecExpanded = "OnMRecExpandedCallback";
inline constexpr std::string_view CallbackTypeMRecCollapsed = "OnMRecCollapsedCallback";

// These three have no "Callback" ending, though their events do, and their routes read no key
// besides the type.
inline constexpr std::string_view CallbackTypeGdprAccept = "OnGdprAccept";
inline constexpr std::string_view CallbackTypeGdprReject = "OnGdprReject";
inline constexpr std::string_view CallbackTypeGdprUnset = "OnGdprUnset";

}  // namespace Messages

namespace QuibSdkUtils {

/// Empty for no text at all, and nothing for a text that is not a JSON object.
std::optional<Json> Json2Dict(std::optional<std::string_view> json);

}  // namespace QuibSdkUtils

/// The readers of texts throw `std::invalid_argument` when the message lacks their key.
namespace Extensions {

std::string CallbackType(const Json& message);
std::string AdID(const Json& message);
std::string RewardLabel(const Json& message);
/// -1 unless it is a whole number.
int RewardAmount(const Json& message);
// A nullopt stands for a null value, not for a missing key. An error sent as an object comes back
// as its JSON text.
std::optional<std::string> AdError(const Json& message);
// Follows the rule of AdError: null gives nullopt, and a missing key throws.
std::optional<std::string> AdEventKey(const Json& message);
// Returns a copy, so the result outlives the message. A missing key does not throw here.
Json AdEventParams(const Json& message);

}  // namespace Extensions

}  // namespace Velmora::QuibSdk
