/*
 * Answers the ad plug-in's static calls. Queries get their value straight back, while loads, shows
 * and consent are reported as JSON messages through the bridge. State is kept for each ad unit by
 * its id, and a single banner node follows the unit that the game last asked to show. The mode in
 * the settings decides whether start-up is answered and whether loads and shows succeed.
 */
#include "standins/ads/StandInAdNetwork.h"

#include "ads/handler/ScheduleThread.h"
#include "ads/sdk/Messages.h"
#include "ads/sdk/QuibSdkAndroid.h"
#include "ads/sdk/QuibSdkCallbacks.h"
#include "engine/assets/Assets.h"
#include "platform/base/Json.h"
#include "platform/storage/Settings.h"
#include "platform/tasks/Workers.h"
#include "standins/StandInAndroid.h"
#include "standins/ads/AdOverlay.h"

namespace Velmora {

using namespace Platform;
using namespace QuibSdk;
using namespace QuibSdk::Messages;

namespace {

constexpr std::string_view Banner = "Banner";
constexpr std::string_view MRec = "MRec";
constexpr std::string_view Interstitial = "Interstitial";
constexpr std::string_view Video = "Rv";

}  // namespace

StandInAdNetwork::StandInAdNetwork(StandInAndroid& android) : _android(android)
{
    // The class handler keeps a plain pointer to this object, which must therefore live for as
    // long as the game makes calls on the class.
    android.AddClass(QuibSdkAndroid::AndroidPlugin, std::bind_front(&StandInAdNetwork::Answer, this));
}

PluginValue StandInAdNetwork::Answer(std::string_view method, const PluginArguments& arguments)
{
    const AdsSettings& settings = Settings::Get().Ads;
    if (method == "initializeSdk") {
        // With ads off the game never hears that the SDK is ready.
        if (settings.Mode != AdsMode::Off) {
            Send({{CallbackPropsType, CallbackTypeSDKInitialized}});
        }
    } else if (method == "setDefaultMediationPlatform" || method == "switchMediationPlatform") {
        _platform = std::get<int>(arguments.at(0));
    } else if (method == "setHasUserConsent") {
        _consent = std::get<bool>(arguments.at(0));
    } else if (method == "showConsentDialog") {
        const std::string_view answer = _consent.value_or(false) ? CallbackTypeGdprAccept : CallbackTypeGdprReject;
        // No dialog appears: the answer repeats the consent the game has set. True gives accept,
        // false gives reject, and unset is reported when the game has said nothing.
        Send({{CallbackPropsType, _consent ? answer : CallbackTypeGdprUnset}});
    } else if (method == "shouldShowConsentDialog") {
        return settings.AskConsent;
    } else if (method == "getPlatform") {
        return _platform;
    } else if (method == "getSdkVersion") {
        return std::string("stand-in");
    } else if (method == "getFrequencyOfEvent") {
        return 0;
    } else if (method == "getLtAdValue") {
        // Written as 0.0 so that the value holds a floating-point number, unlike the integer
        // above.
        return 0.0;
    } else if (!arguments.empty() && std::holds_alternative<std::string>(arguments.front())) {
        return AnswerForUnit(method, arguments);
    }
    return {};
}

PluginValue StandInAdNetwork::AnswerForUnit(std::string_view method, const PluginArguments& arguments)
{
    const auto& id = std::get<std::string>(arguments.front());
    if (method.ends_with("Ready")) {
        // Asking about an unknown unit creates it, not ready.
        return _units[id].IsReady;
    }
    if (method.starts_with("load")) {
        for (const Format format : {Banner, MRec, Interstitial, Video}) {
            // No format name is the ending of another, so at most one matches: "loadRv" matches
            // only "Rv". The task copies the id, because the arguments may be gone when it runs.
            if (method.ends_with(format)) {
                Workers::Get().PostToMain(Guard([=, this] { FinishLoad(format, id); }));
            }
        }
    } else if (method.ends_with("ReloadAfterFailed")) {
        _units[id].ReloadsAfterFailure = std::get<bool>(arguments.at(1));
    } else if (method.starts_with("destroy")) {
        _units.erase(id);
        // Once the wanted unit is erased, UpdateBanner finds a new entry that is not ready and
        // hides the banner. The wish itself remains, so loading that unit again brings the banner
        // back.
        UpdateBanner(_wantedBanner);
    } else if (method == "showInterstitial" || method == "showRv") {
        ShowFullScreen(method.ends_with(Video) ? Video : Interstitial, id);
    } else if (method == "showBanner" || method == "hideBanner") {
        // No message follows: the game shows the banner again whenever it hears of one.
        UpdateBanner(method == "showBanner" ? id : std::string());
    }
    return {};
}

void StandInAdNetwork::FinishLoad(Format format, const std::string& id)
{
    // The mode is read when the load finishes, so a retry follows a setting that has changed
    // since. Every mode but NoFill lets the load succeed.
    if (Settings::Get().Ads.Mode == AdsMode::NoFill) {
        Report(format, "LoadFailed", id, {{CallbackPropsError, "no fill"}});
        RetryLater(format, id);
    } else {
        _units[id].IsReady = true;
        Report(format, "Loaded", id);
        UpdateBanner(_wantedBanner);
    }
}

void StandInAdNetwork::RetryLater(Format format, const std::string& id)
{
    Unit& unit = _units[id];
    // The game's choice wins over the default by format. The flag lets one retry wait for a unit
    // at a time, however many loads fail meanwhile.
    if (!unit.ReloadsAfterFailure.value_or(format == Interstitial) || std::exchange(unit.IsRetryDue, true)) {
        return;
    }
    const auto retry = [=, this] {
        // A unit destroyed during the delay has lost its flag, so nothing is loaded. Clearing the
        // flag before FinishLoad lets another failure schedule the next retry.
        if (std::exchange(_units[id].IsRetryDue, false)) {
            FinishLoad(format, id);
        }
    };
    ScheduleThread::Delay(RetryDelay, Guard(retry));
}

void StandInAdNetwork::ShowFullScreen(Format format, const std::string& id)
{
    const auto onClick = [=, this] { Report(format, "Clicked", id); };
    const auto onClose = [=, this](bool isWatchedToEnd) {
        // Only a video can be watched to its end, so stills earn no reward. The reward is sent
        // ahead of the close.
        if (isWatchedToEnd) {
            Report(format, "Rewarded", id, {{CallbackPropsRewardLabel, "reward"}, {CallbackPropsRewardAmount, 1}});
        }
        Report(format, "Closed", id);
    };
    const auto kind = format == Video ? AdOverlay::Kind::Video : AdOverlay::Kind::Still;
    // Readiness is used up first, even if the overlay then fails to show, so the unit must be
    // loaded again before the next attempt.
    if (std::exchange(_units[id].IsReady, false) && AdOverlay::TryShow(kind, {Guard(onClick), Guard(onClose)})) {
        Report(format, "Opened", id);
        Report(format, "Displayed", id);
    } else {
        Report(format, "DisplayFailed", id, {{CallbackPropsError, "the ad cannot be shown"}});
    }
}

void StandInAdNetwork::UpdateBanner(const std::string& id)
{
    _wantedBanner = id;
    // An empty id means that no banner is wanted; testing it first also avoids creating a unit
    // with that name.
    const bool isVisible = !id.empty() && _units[id].IsReady;
    // The node is created the first time a banner is to be seen. After that it is hidden and shown
    // again, not rebuilt.
    if (isVisible && !_banner) {
        _banner = Assets::Instantiate(BannerPath);
    }
    if (_banner) {
        _banner->KeepAcrossScenes();
        _banner->SetActive(isVisible);
    }
}

void StandInAdNetwork::Send(const Json& message) const
{
    _android.Send(QuibSdkCallbacks::ObjectName, QuibSdkCallbacks::MethodName, JsonUtils::Serialize(message));
}

void StandInAdNetwork::Report(Format format, std::string_view what, const std::string& id) const
{
    Report(format, what, id, Json::object());
}

void StandInAdNetwork::Report(Format format, std::string_view what, const std::string& id, const Json& details) const
{
    Json message{{CallbackPropsType, fmt::format("On{}{}Callback", format, what)}, {CallbackPropsAdid, id}};
    // Details are merged in last and would replace a field of the same name. A failed interstitial
    // load becomes "OnInterstitialLoadFailedCallback" with the id and the error.
    message.update(details);
    Send(message);
}

}  // namespace Velmora
