// Every method of the ad plug-in, with its arguments in the order that the plug-in takes them.
#pragma once

#include "ads/sdk/QuibAdjustTokens.h"
#include "ads/sdk/QuibSdkBase.h"

namespace Velmora::QuibSdk {

/// `Bridge` carries the calls, with its `Invoke` and `MakeTokenObject`. What the plug-in has to say later comes through
/// `QuibSdkCallbacks`.
template <class Bridge>
class QuibSdkCalls : public QuibSdkBase {
public:
    using Text = const std::string&;

    // The plug-in as a whole.

    static std::string GetSdkVersion() { return Call<std::string>("getSdkVersion"); }
    static void InitializeSdk() { Call("initializeSdk"); }
    // The plug-in's method speaks of a platform and answers with a number. The editor stub's
    // answer is -1, so ToMediation is given that value too.
    static Mediation GetMediation() { return Extensions::ToMediation(Call<int>("getPlatform")); }
    // Enums cross to the plug-in as ints, so the numbers from ToInt have to be those that the
    // plug-in uses.
    static void SetDefaultMediation(Mediation to) { Call("setDefaultMediationPlatform", {Extensions::ToInt(to)}); }
    static void SwitchMediation(Mediation to) { Call("switchMediationPlatform", {Extensions::ToInt(to)}); }
    // The editor stub answers false, so code that asks here first shows no dialog there.
    static bool ShouldShowConsentDialog() { return Call<bool>("shouldShowConsentDialog"); }
    static void ShowConsentDialog() { Call("showConsentDialog"); }
    static void SetHasUserConsent(bool consent) { Call("setHasUserConsent", {consent}); }
    static void EnableAdLog(bool enable) { Call("enableAdLog", {enable}); }
    static void ShowMediationDebugger() { Call("showMediationDebugger"); }

    // The player, and what the player's ads are worth.

    static void SetTopValues(double top10, double top20, double top30, double top40, double top50, double top60)
    {
        // Six doubles in a row: swapping two of them still compiles, so the order from top10 to
        // top60 has to be kept by hand.
        Call("setTopValues", {top10, top20, top30, top40, top50, top60});
    }

    static void SetAllowedKeywordType(int types)
    {
        // Leaves no more than a log line, and that only with QuibLogger switched on; the value is
        // sent either way.
        CheckKeywordTypes(types);
        Call("setAllowedKeywordType", {types});
    }

    static void SetEventLevel(int level) { Call("setEventLevel", {level}); }
    // The plug-in's method says "Depth" where this one says "Deep". The string is what finds the
    // method, so the two names must not be made alike on this side alone.
    static void SetDeepUserLevel(int level) { Call("setDepthUserLevel", {level}); }
    static void SetAdLtvMedium(double ltv) { Call("setAdLtvMedium", {ltv}); }
    static void SetAdLtvHigh(double ltv) { Call("setAdLtvHigh", {ltv}); }
    static void SetDaysOfNewUser(int days) { Call("setDaysOfNewUser", {days}); }
    static void SetDayCountSinceInstall(int dayCount) { Call("setDayCountSinceInstall", {dayCount}); }
    static void SetUacCampaign(Text campaign) { Call("setUacCampaign", {campaign}); }
    static void SetGameLevel(int currentLevel) { Call("setGameLevel", {currentLevel}); }
    static void SetUserId(Text userIdentifier) { Call("setUserId", {userIdentifier}); }
    static void SetExtraParameter(Text key, Text value) { Call("setExtraParameter", {key, value}); }
    static int GetFrequencyOfEvent(CountedEvent of)
    {
        // The editor stub answers -1, which sets it apart from an event counted zero times.
        return Call<int>("getFrequencyOfEvent", {Extensions::ToInt(of)});
    }
    // The editor stub answers 0.0, as it has no special value for a double.
    static double GetLtAdValue() { return Call<double>("getLtAdValue"); }

    // Takes a finished set only, so a missing token has already thrown in Build and no partial set
    // is sent.
    static void SetAdjustTokens(const QuibAdjustTokens& tokens)
    {
        // The argument is made before Call runs, so on Android the token object is created before
        // EnsureCallbacks looks for the receiver. MakeTokenObject is private in the bridge, which
        // is why the bridge names QuibSdkCalls as a friend.
        Call("setAdjustTokens", {Bridge::MakeTokenObject(tokens)});
    }

    static void ReportShowAdLimitedByClient(Text adId, Text limitation, const Placement& at = {})
    {
        // The placement goes second here, though it is the last parameter above, where it can have
        // a default. Keep the two orders apart when adding an argument.
        Call("reportShowAdLimitedByClient", {adId, Boxed(at), limitation});
    }

    // Interstitials.

    static void LoadInterstitial(Text adId, const Placement& at = {}) { Call("loadInterstitial", {adId, Boxed(at)}); }
    // Stays false with the editor stub, so code that waits for true before showing an ad does not
    // get there.
    static bool IsInterstitialReady(Text adId) { return Call<bool>("isInterstitialReady", {adId}); }
    // Does not ask IsInterstitialReady first; that is left to the caller.
    static void ShowInterstitial(Text adId, const Placement& at = {}) { Call("showInterstitial", {adId, Boxed(at)}); }
    static void DestroyInterstitial(Text adId) { Call("destroyInterstitial", {adId}); }

    static void SetInterstitialReloadAfterFailed(Text adId, bool reload)
    {
        Call("setInterstitialReloadAfterFailed", {adId, reload});
    }

    static void SetInterstitialExtraParametersForMax(Text adId, Text key, Text value)
    {
        // Three texts in a row, so only their order tells the ad unit, the key and the value
        // apart.
        Call("setInterstitialExtraParametersForMax", {adId, key, value});
    }

    // Rewarded videos.

    static void LoadRv(Text adId, const Placement& at = {}) { Call("loadRv", {adId, Boxed(at)}); }
    static bool IsRvReady(Text adId) { return Call<bool>("isRvReady", {adId}); }
    // A placement that is not given still takes its place in the list, as an empty value.
    static void ShowRv(Text adId, const Placement& at = {}) { Call("showRv", {adId, Boxed(at)}); }
    static void DestroyRv(Text adId) { Call("destroyRv", {adId}); }
    static void SetRVReloadAfterFailed(Text adId, bool reload) { Call("setRVReloadAfterFailed", {adId, reload}); }

    static void SetRewardedExtraParametersForMax(Text adId, Text key, Text value)
    {
        Call("setRewardedExtraParametersForMax", {adId, key, value});
    }

    // Banners.

    static void LoadBanner(Text adId, AdPosition position, const Placement& at = {})
    {
        // The position goes between the ad unit and the placement. It is given on loading only, as
        // ShowBanner has no such parameter.
        Call("loadBanner", {adId, Extensions::ToInt(position), Boxed(at)});
    }

    static bool IsBannerReady(Text adId) { return Call<bool>("isBannerReady", {adId}); }
    static void ShowBanner(Text adId, const Placement& at = {}) { Call("showBanner", {adId, Boxed(at)}); }
    static void HideBanner(Text adId) { Call("hideBanner", {adId}); }
    static void DestroyBanner(Text adId) { Call("destroyBanner", {adId}); }
    static void EnableBannerAutoRefresh(Text adId, bool enable) { Call("enableBannerAutoRefresh", {adId, enable}); }

    static void SetBannerExtraParametersForMax(Text adId, Text key, Text value)
    {
        Call("setBannerExtraParametersForMax", {adId, key, value});
    }

    // Medium rectangles.

    static void LoadMRec(Text adId, AdPosition position, const Placement& at = {})
    {
        // Same order as for loadBanner: ad unit, position, placement.
        Call("loadMRec", {adId, Extensions::ToInt(position), Boxed(at)});
    }

    static bool IsMRecReady(Text adId) { return Call<bool>("isMRecReady", {adId}); }
    static void ShowMRec(Text adId, const Placement& at = {}) { Call("showMRec", {adId, Boxed(at)}); }
    static void HideMRec(Text adId) { Call("hideMRec", {adId}); }
    static void DestroyMRec(Text adId) { Call("destroyMRec", {adId}); }
    static void EnableMRecAutoRefresh(Text adId, bool enable) { Call("enableMRecAutoRefresh", {adId, enable}); }

    static void SetMRecExtraParametersForMax(Text adId, Text key, Text value)
    {
        Call("setMRecExtraParametersForMax", {adId, key, value});
    }

private:
    // Every plug-in method above goes through here, so a step that all of them need belongs here.
    // Result defaults to void, and a caller that wants an answer names its type, which the
    // bridge's Invoke has to support. Errors are not caught, so a PluginError from the Android
    // bridge reaches the game's code.
    template <class Result = void>
    static Result Call(std::string_view method, const Platform::PluginArguments& arguments = {})
    {
        // Done on each call and not just in InitializeSdk, so no particular method has to come
        // first for a receiver to exist.
        EnsureCallbacks();
        // The word `template` is needed because Bridge is a dependent type; without it the `<`
        // would be read as less-than. When Result is void, returning the void call is allowed.
        return Bridge::template Invoke<Result>(method, arguments);
    }
};

}  // namespace Velmora::QuibSdk
