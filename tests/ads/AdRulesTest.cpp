/*
 * Checks when ads may appear, what they do to the game and how requests for a reward video are
 * answered. A test sets the ad mode or remote settings where it needs them, launches the game,
 * asks the AdManager for an ad, and lets time pass or taps the overlay. Video results gather in
 * Answers in the order they come, and calls to the plug-ins are read with TakeCalls, which also
 * takes them out of the record.
 */
#include "ads/VendorTest.h"
#include "ads/plugins/InhouseAd.h"
#include "core/scenes/Utils.h"
#include "core/settings/SettingPanel.h"
#include "core/ui/panels/Panel.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/Button.h"
#include "standins/ads/AdOverlay.h"

namespace Velmora {
namespace {

using namespace testing;
using Platform::AdsMode;

class AdRules : public VendorTest {
protected:
    AdRules() { WriteSave(R"({"lv":5})"); }

    static AdManager& Rules() { return Managers::Get<AdManager>(); }
    static bool IsUp(std::string_view name) { return World::Get().Find(name) != nullptr; }

    void TapAd(std::string_view button)
    {
        ASSERT_TRUE(AdOverlay::IsShowing());
        RunFrames(2);
        Tap(World::Get().Find("AdOverlay")->Require("SafeArea").Require<Button>(button));
        RunFrames(5);
    }

    /// Closes the interstitial if one comes.
    bool Shows(AdUnit unit)
    {
        // A true answer has a side effect: the ad that was shown and closed starts the waiting
        // time anew.
        Rules().ShowInterstitial(unit);
        const bool isShown = AdOverlay::IsShowing();
        if (isShown) {
            TapAd("CloseBtn");
        }
        return isShown;
    }

    void AskForVideo(std::string name = "")
    {
        Rules().ShowRewardVideo(AdUnit::AddCoins, [this, name](bool isRewarded) {
            Answers.push_back(name + (isRewarded ? "paid" : "unpaid"));
        });
    }

    void MinimiseAndRestore()
    {
        Send(Platform::PauseEvent{true});
        Send(Platform::PauseEvent{false});
        RunFrames(2);
    }

    std::vector<std::string> Answers;
};

TEST_F(AdRules, StartThePlugInsAndPassOnTheRemoteSettings)
{
    Settings().RemoteConfig = {{"adsdk_uac_campaign", "spring"}, {"s_ad_top10percent", "0.9"}};
    Settings().Ads.Android.Max.AppOpen = "open";
    Settings().Ads.Android.Admob.AppOpen = "open2";
    Launch();

    // Only the first of the six top values is set by this test; the others must come through
    // unchanged beside it. IsSupersetOf leaves the order and further calls open.
    EXPECT_THAT(TakeCalls("com."),
                IsSupersetOf({"setDefaultMediationPlatform [0]", "tokenOfTotalAdsRevenue001 []",
                              R"(initialize ["<activity>","velmora"])",
                              R"(initialize ["<activity>","app.velmora.play","file:///android_asset/park.mp4"])",
                              R"(initialize ["<activity>","open2","open"])", "setTopValues [0.9,0.3,0.2,0.1,0.08,0.05]",
                              "setDepthUserLevel [400]", "setAdLtvMedium [0.5]", "setAdLtvHigh [2.0]",
                              R"(setUacCampaign ["spring"])", "setDayCountSinceInstall [1]"}));
    EXPECT_TRUE(IsUp("AdBanner"));
    RunFor(1);
    EXPECT_THAT(TakeCalls("com."), IsEmpty()) << "showing the banner must not start a loop";
    Rules().HideBanner();
    EXPECT_FALSE(IsUp("AdBanner"));
}

TEST_F(AdRules, SpaceInterstitialsFromTheEndOfTheLastFullScreenAd)
{
    Settings().RemoteConfig = {{"interstitial_interval_retry", "-1"}};
    Launch();
    Player().SetCurrentPuzzleIndex(4);
    EXPECT_FALSE(Shows(AdUnit::GameEnter));
    Player().SetCurrentPuzzleIndex(5);
    EXPECT_FALSE(Shows(AdUnit::GameRestart));

    Rules().ShowInterstitial(AdUnit::GameEnter);
    RunFrame(100);
    TapAd("CloseBtn");
    // The ad was open for 100 seconds, so a wait counted from its start would be over. 59 seconds
    // after closing, the next is still refused; 61 seconds after, it comes, and the refusal in
    // between has not prolonged the wait.
    RunFrame(59);
    EXPECT_FALSE(Shows(AdUnit::GameFinish));
    RunFrame(2);
    EXPECT_TRUE(Shows(AdUnit::GameFinish));

    RunFrame(100);
    AskForVideo();
    TapAd("CloseBtn");
    // A reward video restarts the wait too, even when it is closed early.
    EXPECT_FALSE(Shows(AdUnit::GameFinish));
}

TEST_F(AdRules, AnInterstitialHoldsTheGameAndItsSoundUntilItIsClosed)
{
    Launch();
    int pauses = 0;
    const Connection shown = Rules().OnEventHandler_InterstitialShownCallBack.Connect([&] { ++pauses; });
    const Connection closed = Rules().OnEventHandler_InterstitialClosedCallBack.Connect([&] { --pauses; });
    Time::SetScale(0.5f);
    const float before = Time::Now();

    Rules().ShowInterstitial(AdUnit::GameEnter);
    RunFor(5);
    EXPECT_EQ(std::pair(Time::Now(), pauses), std::pair(before, 1));
    TapAd("CloseBtn");
    // The scale goes back to the 0.5 it had, not to 1.
    EXPECT_EQ(std::pair(Time::Scale(), pauses), std::pair(0.5f, 0));
}

TEST_F(AdRules, AnInterstitialComesOnceThereIsFillAgain)
{
    Settings().Ads.Mode = AdsMode::NoFill;
    Launch();
    EXPECT_FALSE(Shows(AdUnit::GameEnter));
    EXPECT_FALSE(IsUp("AdBanner"));

    Settings().Ads.Mode = AdsMode::Fill;
    // One long frame takes the clock past the network's retry, so the next request finds an ad.
    RunFrame(StandInAdNetwork::RetryDelay + 1);
    EXPECT_TRUE(Shows(AdUnit::GameEnter));
}

TEST_F(AdRules, PayForAVideoOnlyIfItIsWatchedToItsEnd)
{
    Launch();
    AskForVideo();
    RunFor(2.9);
    EXPECT_THAT(Answers, IsEmpty());
    // A video takes about three seconds, so the first is over by 3.2, while the second is closed
    // after 2. The ten seconds at the end would bring out a late extra answer.
    RunFor(0.3);
    AskForVideo();
    RunFor(2);
    TapAd("CloseBtn");
    RunFor(10);

    EXPECT_THAT(Answers, ElementsAre("paid", "unpaid"));
    EXPECT_FALSE(AdOverlay::IsShowing());
}

TEST_F(AdRules, AnswerOnceWhenNoVideoComes)
{
    // Without an ad the request waits eight seconds behind LoadCarSpine. A failure to show is
    // answered without that wait, though not within the call itself.
    for (const auto& [mode, seconds] : {std::pair{AdsMode::NoFill, 8}, {AdsMode::Off, 8}, {AdsMode::FailToShow, 0}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Settings().Ads.Mode = mode;
        Launch();
        AskForVideo();
        RunFor(seconds - 0.5);
        EXPECT_THAT(Answers, IsEmpty());
        EXPECT_EQ(IsUp("LoadCarSpine"), seconds > 0);

        RunFor(1);
        EXPECT_TRUE(IsUp("Toast"));
        RunFor(10);
        EXPECT_THAT(std::exchange(Answers, {}), ElementsAre("unpaid"));
        EXPECT_EQ(Panel::ShowingCount(), 0);
    }
}

TEST_F(AdRules, AnEarlierWaitCannotCostTheRewardOfALaterRequest)
{
    Settings().Ads.Mode = AdsMode::NoFill;
    Launch();
    AskForVideo("first ");
    // The first wait would run out at 8 seconds, half a second into the second request. It must
    // neither answer that request nor close its ad, and the first request gets no answer at all.
    RunFor(7.5);

    Settings().Ads.Mode = AdsMode::Fill;
    AskForVideo("second ");
    RunFor(0.9);
    EXPECT_FALSE(AdOverlay::IsShowing()) << "it looks once a second";
    RunFor(4);

    EXPECT_THAT(Answers, ElementsAre("second paid"));
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

TEST_F(AdRules, AnAnswerMayAskForTheNextVideo)
{
    Launch();
    // The new request is made from within the old answer. A manager that cleared its stored
    // callback after calling it would wipe out the new one. The outer answer records nothing, so
    // the single paid belongs to the second request.
    Rules().ShowRewardVideo(AdUnit::DoubleBox, [this](bool) { AskForVideo(); });
    RunFor(8);
    EXPECT_THAT(Answers, ElementsAre("paid"));
}

TEST_F(AdRules, AnInhouseVideoPaysTheRequestThatIsWaiting)
{
    Settings().Ads.Mode = AdsMode::NoFill;
    Launch();
    TakeCalls("");
    AskForVideo();
    // In turn: no object, an event other than a show, and a format that is not text. None may pay,
    // and none may add to the tracked calls below.
    for (const char* ignored : {"[]", R"({"evt":"close","format":"Rewarded"})", R"({"evt":"SHOW","format":7})"}) {
        Rules().OnInhouseAdEvent(ignored);
    }
    InhouseAd::ShowRewardedVideo();
    TapAd("Billboard");
    EXPECT_THAT(Answers, IsEmpty());
    RunFor(4);

    EXPECT_THAT(Answers, ElementsAre("paid"));
    EXPECT_EQ(Panel::ShowingCount(), 0);
    EXPECT_THAT(TakeCalls("product-analytics"), ElementsAre(R"(track ["Ad_inhouse_show",{"adformat":"Rewarded"}])",
                                                            R"(track ["Ad_inhouse_click",{"adformat":"Rewarded"}])"));
}

TEST_F(AdRules, AnAppOpenAdComesOnlyWhenTheWindowIsRestoredAndNothingSpeaksAgainstIt)
{
    Launch();
    Player().SetCurrentPuzzleIndex(4);
    MinimiseAndRestore();
    Player().SetCurrentPuzzleIndex(5);
    const Ref<Node> settings = Panel::Open(SettingPanel::PATH).Wait();
    RunFrame();
    MinimiseAndRestore();
    settings->DestroyNow();
    Send(Platform::FocusEvent{false});
    Send(Platform::FocusEvent{true});
    RunFrames(2);
    EXPECT_FALSE(AdOverlay::IsShowing());

    MinimiseAndRestore();
    MinimiseAndRestore();
    TapAd("CloseBtn");
    // Four restores give three results: at puzzle index 4, with the settings panel open, and for
    // the ad that is shown. A change of focus alone and a restore while the ad is up give none.
    EXPECT_THAT(TakeCalls("CallBridge"), ElementsAre("setIntResult [4]", "setIntResult [5]", "setIntResult [0]"));
    EXPECT_FALSE(Shows(AdUnit::GameEnter)) << "it counts as the last full-screen ad";
}

TEST_F(AdRules, AskForConsentInTheGameSceneWhenTheSplashHasMissedIt)
{
    Settings().Ads.AskConsent = true;
    BeginLaunch();
    EXPECT_FALSE(Rules().ShowPendingGdprDialog(Root()));
    RunFrames(10);

    // The test has no level, so an empty scene of that name does for the game's.
    Scene& game = World::Get().AddScene(std::string(Utils::PARKING_SCENE_NAME));
    Scenes::SetActive(game);
    Node& canvas = Node::Create("GameCanvas");
    canvas.Add<Canvas>();
    // Raised by hand once the scene is active and has a canvas, because the panel is expected
    // below that canvas.
    Scenes::Get().Loaded.Emit(game, SceneMode::Single);
    EXPECT_TRUE(canvas.Find("GdprPanel"));
}

}  // namespace
}  // namespace Velmora
