/*
 * Forwards requests to the plug-in's Java class as static calls that carry the current activity,
 * and turns its JSON messages into signals and analytics events. The show functions report no
 * result; `HandleEvent` learns of a show, close or click from a message. It then uses `RaiseFor`
 * to choose between the interstitial's signal and the video's.
 */
#include "ads/plugins/InhouseAd.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/JsonUtils.h"
#include "core/services/IAnalytics.h"
#include "core/startup/Managers.h"
#include "engine/base/Time.h"
#include "platform/base/Json.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora::InhouseAd {

using Platform::AndroidBridge;
using Platform::CurrentActivity;

namespace {

void RaiseFor(std::string_view format, const Signal<>& ofInterstitial, const Signal<>& ofVideo)
{
    // The match is exact, case included. Any other format raises neither signal.
    if (format == "Interstitial") {
        ofInterstitial.Emit();
    } else if (format == "Rewarded") {
        ofVideo.Emit();
    }
}

}  // namespace

void Initialize(std::string_view targetPkg, std::string_view videoUrl)
{
    AndroidBridge::Get().CallStatic(PluginClass, "initialize",
                                    {CurrentActivity(), std::string(targetPkg), std::string(videoUrl)});
}

bool IsReady()
{
    constexpr float WarmUpSeconds = 30;
    // Goes by the clock alone and does not ask the plug-in whether an ad is there.
    return Time::RealTime() > WarmUpSeconds;
}

void ShowInterstitial()
{
    AndroidBridge::Get().CallStatic(PluginClass, "showInterstitial", {CurrentActivity()});
}

void ShowRewardedVideo()
{
    AndroidBridge::Get().CallStatic(PluginClass, "showRewarded", {CurrentActivity()});
}

void HandleEvent(std::string_view message)
{
    // Text that does not parse becomes an empty object, so both fields come out empty and no
    // branch below is taken.
    const Json fields = JsonUtils::Parse(message).value_or(Json::object());
    const std::optional<std::string> event = DictionaryExtension::GetString(fields, "evt");
    const std::optional<std::string> format = DictionaryExtension::GetString(fields, "format");
    const EventParameters parameters = format ? EventParameters{{"adformat", *format}} : EventParameters();

    // An absent `evt` equals none of these names. A show with an unknown format raises no signal
    // but is still logged.
    if (event == "SHOW" && format) {
        RaiseFor(*format, OnInterstitialShowCallback, OnRewardedVideoShowCallback);
        Managers::Analytics().LogEvent("Ad_inhouse_show", parameters);
    } else if (event == "CLOSE" && format) {
        RaiseFor(*format, OnInterstitialCloseCallback, OnRewardedVideoCloseCallback);
    } else if (event == "CLICK") {
        // A click needs no format; without one it is logged with no parameters.
        Managers::Analytics().LogEvent("Ad_inhouse_click", parameters);
    }
}

}  // namespace Velmora::InhouseAd
