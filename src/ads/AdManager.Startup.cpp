// Bringing the plug-ins up, and asking for consent.
#include "ads/AdManager.h"
#include "ads/analytics/AdjustTokens.h"
#include "ads/analytics/ThinkingData.h"
#include "ads/config/QuibRemoteConfigKeys.h"
#include "ads/plugins/InhouseAd.h"
#include "ads/plugins/OpenAd.h"
#include "ads/sdk/QuibSdkAndroid.h"
#include "core/consent/GdprPanel.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "engine/assets/Scenes.h"
#include "engine/scene/World.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "platform/system/Device.h"

namespace Velmora {

using namespace QuibSdk;
using namespace QuibRemoteConfigKeys;

namespace {

// In seconds. InitSDK sees an accepted privacy policy at most about half a second late, without
// asking on every frame.
constexpr float PrivacyPollInterval = 0.5f;
constexpr std::string_view InhouseVideo = "file:///android_asset/park.mp4";

// Gathers one token for each revenue event that the ad plug-in reports by itself. An Event value
// serves as the index into EventNames, so the enum and that array must keep the same order;
// otherwise an event would go out under another's token. A token comes from the settings, or is a
// placeholder derived from the name.
QuibAdjustTokens RevenueTokens()
{
    using Tokens = QuibAdjustTokens;
    const auto tokenOf = [](Tokens::Event event) { return AdjustTokens::TokenOf(Tokens::EventNames[event]); };
    return Tokens::Builder()
        .TokenOfTop10(tokenOf(Tokens::Top10))
        .TokenOfTop20(tokenOf(Tokens::Top20))
        .TokenOfTop30(tokenOf(Tokens::Top30))
        .TokenOfTop40(tokenOf(Tokens::Top40))
        .TokenOfTop50(tokenOf(Tokens::Top50))
        .TokenOfTop60(tokenOf(Tokens::Top60))
        .TokenOfTotalAdsRevenue001(tokenOf(Tokens::TotalAdsRevenue001))
        .TokenOfAdImpressionRevenue(tokenOf(Tokens::AdImpressionRevenue))
        .Build();
}

}  // namespace

void AdManager::Startup()
{
    // Both signals are connected before InitSDK is started, so a configuration that arrives, or a
    // scene that loads, while the routine still waits for the privacy answer is handled.
    Managers::Firebase().RemoteConfigFetched.Connect(this, &AdManager::OnRemoteConfigFetched);
    Scenes::Get().Loaded.Connect(this, &AdManager::ShowGdprInGame);
    StartRoutine(InitSDK());
    SetStatus(ManagerStatus::Started);
}

// Goes through two waits, then brings the plug-ins up in one go. Neither wait has a time limit:
// until the player accepts the privacy policy and Firebase is ready, no ad plug-in is initialised.
Routine AdManager::InitSDK()
{
    while (!Managers::UserData().IsAcceptPrivacy()) {
        co_await Seconds(PrivacyPollInterval);
    }
    // Must come before the handler's InitSDK below, or a success reported early would find no
    // listener, and neither the consent step nor the app-open plug-in would follow.
    AddCallBackListener();
    while (!Managers::Firebase().IsReady()) {
        co_await NextFrame();
    }

    // Read only now, since the choice of mediation comes from the remote configuration. It has to
    // be set before the handler is initialised with it.
    const Mediation mediation =
        Extensions::RemoteConfig2Mediation(Managers::Firebase().GetIntRemoteConfig(AdMediationPlatform));
    Log::Info("Using mediation: {}", NameOf(mediation));
    QuibSdkAndroid::SetDefaultMediation(mediation);
    _handler->InitSDK(true);
    _handler->SetAdjustTokens(RevenueTokens());

    Platform::AndroidBridge::Get().CallStatic(AnalyticsBootstrapClass, "initialize",
                                              {Platform::CurrentActivity(), ThinkingData::GetAppId()});

    InhouseAd::Initialize(Platform::Product::Identifier, InhouseVideo);
    // Closing an in-house interstitial only restarts the interval between ads. Closing an in-house
    // video does that too, and also answers the waiting reward request.
    InhouseAd::OnInterstitialCloseCallback.Connect(this, &AdManager::NoteFullScreenAd);
    InhouseAd::OnRewardedVideoCloseCallback.Connect(this, &AdManager::InhouseRewardedVideoClosed);
}

// The signals belong to the QuibAdHandler class, not to one handler. A banner is asked for whether
// its load succeeded or failed, and a rewarded video that played counts as a full-screen ad, so it
// delays the next interstitial.
void AdManager::AddCallBackListener()
{
    QuibAdHandler::OnSdkInitSuccessCallBack.Connect(this, &AdManager::OnSdkInitSuccessCallBack);
    QuibAdHandler::BannerLoadedSuccessCallBack.Connect(this, &AdManager::ShowBanner);
    QuibAdHandler::BannerLoadedFailedCallBack.Connect(this, &AdManager::ShowBanner);
    QuibAdHandler::InterstitialShownCallBack.Connect(this, &AdManager::InterstitialShownCallBack);
    QuibAdHandler::InterstitialClosedCallBack.Connect(this, &AdManager::InterstitialClosedCallBack);
    QuibAdHandler::RewardedVideoPlaySuccessCallBack.Connect(this, &AdManager::NoteFullScreenAd);
    QuibAdHandler::RewardedVideoPlayFailedCallBack.Connect(this, &AdManager::ShowNoVideoToast);
}

void AdManager::OnSdkInitSuccessCallBack()
{
    Log::Info("OnSdkInitSuccess");
    ShowGdprIfNeed();
    const Platform::AdAccount& account = Platform::Settings::Get().Ads.Android;
    OpenAd::InitOpenAdPlugin(account.Admob.AppOpen, account.Max.AppOpen);
}

void AdManager::OnRemoteConfigFetched()
{
    const IRemoteConfig& remote = Managers::Firebase();
    const auto number = [&remote](std::string_view key) { return remote.GetDoubleRemoteConfig(key); };

    // The six values are told apart by position alone, from top 10 to top 60, so two swapped
    // arguments would still compile.
    QuibSdkAndroid::SetTopValues(number(AdValueRemoteConfigTop10), number(AdValueRemoteConfigTop20),
                                 number(AdValueRemoteConfigTop30), number(AdValueRemoteConfigTop40),
                                 number(AdValueRemoteConfigTop50), number(AdValueRemoteConfigTop60));
    QuibSdkAndroid::SetEventLevel(remote.GetIntRemoteConfig(AdSdkEventLevel));
    QuibSdkAndroid::SetDeepUserLevel(remote.GetIntRemoteConfig(DepthUserLevel));
    QuibSdkAndroid::SetAllowedKeywordType(remote.GetIntRemoteConfig(AdSdkKeywordType));
    QuibSdkAndroid::SetAdLtvMedium(number(AdSdkLtvMedium));
    QuibSdkAndroid::SetAdLtvHigh(number(AdSdkLtvHigh));
    QuibSdkAndroid::SetDaysOfNewUser(remote.GetIntRemoteConfig(AdSdkDaysOfNewUser));
    QuibSdkAndroid::SetUacCampaign(remote.GetStringRemoteConfig(AdSdkUacCampaign));
    QuibSdkAndroid::SetDayCountSinceInstall(Managers::UserData().LoginDays());
}

bool AdManager::ShouldShowConsentDialog()
{
    return QuibAdHandler::ShouldShowConsentDialog();
}

void AdManager::SetHasUserConsent(bool consent)
{
    QuibAdHandler::SetHasUserConsent(consent);
}

// An answer from an earlier run is passed straight to the plug-in, without asking again. Only an
// unknown one leads to the dialog.
void AdManager::ShowGdprIfNeed()
{
    if (!ShouldShowConsentDialog()) {
        return;
    }
    const GDPRStatus answer = Managers::UserData().GdprStatus();
    if (answer == GDPRStatus::Accepted || answer == GDPRStatus::Rejected) {
        SetHasUserConsent(answer == GDPRStatus::Accepted);
    } else if (answer == GDPRStatus::Unknown) {
        // Set before the call, which does nothing without it. Outside the game scene the flag
        // simply stays set, and the next loaded scene tries again.
        _isPendingShowGdpr = true;
        ShowGdprInGame();
    }
}

bool AdManager::ShowPendingGdprDialog(Node& canvas)
{
    // The flag alone is not enough: once the player has answered, the status is no longer Unknown,
    // and later scenes do not ask again.
    const bool isDue = _isPendingShowGdpr && Managers::UserData().GdprStatus() == GDPRStatus::Unknown;
    if (isDue) {
        Panel::Open(GdprPanel::PATH, &canvas).Wait();
    }
    // Tells whether the dialog was opened, not what the player chose.
    return isDue;
}

/// The splash asks only once, and the plug-in may come up after that.
void AdManager::ShowGdprInGame()
{
    // The canvas is looked up only when a question is pending and the game scene is showing. If it
    // is not found, the question stays pending.
    if (Node* canvas = _isPendingShowGdpr && Utils::IsInGameScene() ? World::Get().Find("GameCanvas") : nullptr) {
        ShowPendingGdprDialog(*canvas);
    }
}

}  // namespace Velmora
