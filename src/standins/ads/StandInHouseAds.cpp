/*
 * Registers handlers for three plug-in classes and shows their ads in the shared overlay. In-house
 * ads are shown on the game's call and report their events as messages. An app-open ad takes a
 * round trip: the window comes back, the game is asked whether an ad is allowed, and its integer
 * answer arrives through the bridge's signal.
 */
#include "standins/ads/StandInHouseAds.h"

#include "Script/Utils/Global/JsonUtils.h"
#include "ads/AdManager.h"
#include "ads/plugins/InhouseAd.h"
#include "ads/plugins/OpenAd.h"
#include "core/bridge/CallBridge.h"
#include "engine/input/Lifecycle.h"
#include "platform/base/Json.h"
#include "platform/storage/Settings.h"
#include "standins/StandInAndroid.h"
#include "standins/ads/AdOverlay.h"

namespace Velmora {

using namespace Platform;

StandInHouseAds::StandInHouseAds(StandInAndroid& android) : _android(android)
{
    // Registered only so that calls on the class are accepted, since the bridge throws for a class
    // it does not know.
    android.AddClass(AdManager::AnalyticsBootstrapClass, [](auto, const auto&) { return PluginValue(); });
    android.AddClass(InhouseAd::PluginClass, [this](std::string_view method, const PluginArguments&) {
        if (method == "showInterstitial" || method == "showRewarded") {
            ShowInhouse(method == "showRewarded");
        }
        return PluginValue();
    });
    android.AddClass(OpenAd::PluginClass, [this](std::string_view method, const PluginArguments&) {
        if (method == "initialize") {
            // Until the game initializes app-open ads, nothing listens for the window and no
            // question is asked.
            _watchingWindow = Lifecycle::Get().PauseChanged.Connect(Guard(&StandInHouseAds::OnPauseChanged));
        }
        return PluginValue();
    });
    android.IntResultSet.Connect(this, &StandInHouseAds::OnRestrictionAnswered);
}

void StandInHouseAds::ShowInhouse(bool isVideo)
{
    const auto onClick = [=, this] { ReportInhouse("CLICK", isVideo); };
    const auto onClose = [=, this](bool isWatchedToEnd) {
        // The game pays for every video whose close it hears of.
        if (isWatchedToEnd || !isVideo) {
            ReportInhouse("CLOSE", isVideo);
        }
    };
    if (AdOverlay::TryShow(isVideo ? AdOverlay::Kind::Video : AdOverlay::Kind::Still,
                           {Guard(onClick), Guard(onClose)})) {
        // Sent only when the overlay came up; otherwise the game gets no message about the ad.
        ReportInhouse("SHOW", isVideo);
    }
}

void StandInHouseAds::ReportInhouse(std::string_view event, bool isVideo) const
{
    _android.Send(CallBridge::ObjectName, "InhouseAdEvent",
                  JsonUtils::Serialize({{"evt", event}, {"format", isVideo ? "Rewarded" : "Interstitial"}}));
}

void StandInHouseAds::OnPauseChanged(bool isPaused)
{
    // Asks on the return to the game, not on leaving it, and not while another ad covers the
    // screen.
    if (!isPaused && !AdOverlay::IsShowing()) {
        _isAsking = true;
        _android.Send(CallBridge::ObjectName, "CheckOpenAdRestriction", "");
    }
}

void StandInHouseAds::OnRestrictionAnswered(int restriction)
{
    const bool isAllowed = restriction == static_cast<int>(AdManager::OpenAdRestriction::NoRestriction);
    // The exchange comes first so that any answer settles the question, a refusal included. An
    // integer that arrives with no question open shows nothing. App-open ads also need the Fill
    // mode, so the other modes suppress them even when the game allows them.
    if (std::exchange(_isAsking, false) && isAllowed && Settings::Get().Ads.Mode == AdsMode::Fill) {
        const auto onClose = [this](bool) { _android.Send(CallBridge::ObjectName, "OpenAdClosed", ""); };
        AdOverlay::TryShow(AdOverlay::Kind::Still, {.OnClose = Guard(onClose)});
    }
}

}  // namespace Velmora
