/*
 * Tests the ad bridge in both directions and the handler on top of it. Calls to QuibSdkAndroid
 * leave the game as named plug-in calls with JSON arguments, which TakeCalls hands over; messages
 * come back as JSON text through OnQuibCallback, which raises the matching event. In the AdHandler
 * tests, InitSDK starts the loading, frames let the results arrive, and the handler keeps a status
 * for each unit id. Calls are recorded from the start, so a test empties the record before the
 * steps it wants to check.
 */
#include "ads/VendorTest.h"
#include "ads/handler/AdConfig.h"
#include "ads/sdk/QuibSdkAndroid.h"
#include "ads/sdk/QuibSdkEditorStub.h"

namespace Velmora::QuibSdk {
namespace {

using namespace testing;
using Sdk = QuibSdkCallbacks;

class AdBridge : public VendorTest {};

// TopRight travels as 8, and the unknown position 9 as 0. A placement left out becomes null. The
// report takes the reason before the placement in C++ but sends the placement first, with the
// reason as readable text.
TEST_F(AdBridge, SendsArgumentsInThePlugInsFormAndOrder)
{
    QuibSdkAndroid::SetDefaultMediation(Mediation::Admob);
    QuibSdkAndroid::LoadBanner("b", AdPosition::TopRight, "Here");
    QuibSdkAndroid::LoadMRec("m", static_cast<AdPosition>(9));
    QuibSdkAndroid::SetAllowedKeywordType(16);
    QuibSdkAndroid::ReportShowAdLimitedByClient("i", QuibAdShowLimitation::ADNotReady, "GameEnter");

    EXPECT_THAT(TakeCalls("QuibPlugin"),
                ElementsAre("setDefaultMediationPlatform [1]", R"(loadBanner ["b",8,"Here"])",
                            R"(loadMRec ["m",0,null])", "setAllowedKeywordType [16]",
                            R"(reportShowAdLimitedByClient ["i","GameEnter","Ad Not Ready"])"));
    // Checked when compiling: a value outside the enumeration gives -1.
    static_assert(Extensions::ToInt(CountedEvent::Top30) == 3 && Extensions::ToInt(static_cast<CountedEvent>(6)) == -1);
}

TEST_F(AdBridge, WithoutAPlugInNothingIsSentOrReady)
{
    QuibSdkEditorStub::InitializeSdk();
    // The load is requested and frames pass, so the unit's not being ready is no matter of timing.
    QuibSdkEditorStub::LoadRv("v");
    RunFrames(3);

    EXPECT_FALSE(QuibSdkEditorStub::IsRvReady("v"));
    EXPECT_EQ(QuibSdkEditorStub::GetMediation(), Mediation::Max);
    EXPECT_EQ(QuibSdkEditorStub::GetFrequencyOfEvent(CountedEvent::Top10), -1);
    EXPECT_THAT(TakeCalls(""), IsEmpty());
}

TEST_F(AdBridge, RaisesTheEventThatAMessageNamesAndDropsWhatItCannotRead)
{
    // Both listeners write here by reference. It is declared before the connections, so it is
    // destroyed after them.
    std::string heard;
    const Connection reward = Sdk::Rv::OnRvAdRewardedCallback.Connect(
        [&](auto id, auto label, int amount) { heard = fmt::format("{} {} {}", id, label, amount); });
    const Connection failure = Sdk::Banner::OnBannerLoadFailedCallback.Connect(
        [&](auto id, const ErrorText& error) { heard = id + ' ' + error.value_or("no text"); });

    // Each case holds the message, the text heard and the number of errors logged. A reward_amount
    // that is missing or not a number becomes -1, while a missing ad_id, error or type drops the
    // message with one error. An error that is present but null is valid and arrives as an empty
    // optional. Type names are case-sensitive, and the one that starts with a small letter is
    // dropped without an error.
    const std::tuple<std::string, std::string, std::size_t> cases[]{
        {R"({"type":"OnRvRewardedCallback","ad_id":"u","reward_label":"coins","reward_amount":10})", "u coins 10", 0},
        {R"({"type":"OnRvRewardedCallback","ad_id":"u","reward_label":"coins","reward_amount":"ten"})", "u coins -1",
         0},
        {R"({"type":"OnRvRewardedCallback","ad_id":"u","reward_label":"coins"})", "u coins -1", 0},
        {R"({"type":"OnBannerLoadFailedCallback","ad_id":"u","error":null})", "u no text", 0},
        {R"({"type":"onBannerLoadFailedCallback","ad_id":"u","error":"e"})", "", 0},
        {R"({"type":"OnAdEventCallback","ad_event_key":"k"})", "", 0},
        {R"({"type":"OnBannerLoadFailedCallback","ad_id":"u"})", "", 1},
        {R"({"type":"OnRvRewardedCallback","reward_label":"coins"})", "", 1},
        {R"({"ad_id":"u"})", "", 1},
        {"[1", "", 1},
    };
    for (const auto& [message, expected, errors] : cases) {
        // Without this, a dropped message would appear to have raised the text of the one before.
        heard.clear();
        Sdk::OnQuibCallback(message);
        EXPECT_EQ(std::pair(heard, TakeErrors().size()), std::pair(expected, errors)) << message;
    }
}

// The second InitCallbacks finds a receiver in place: the first one stays, and a single error
// names the class.
TEST_F(AdBridge, KeepsItsFirstReceiver)
{
    QuibSdkAndroid::InitializeSdk();
    const Sdk* first = Sdk::Instance();
    QuibSdkBase::InitCallbacks();

    EXPECT_EQ(Sdk::Instance(), first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("QuibSdkCallbacks")));
}

// Lookups follow the mediation in use, so the Max ids are no longer found after the switch to
// Admob. An AdType built on the spot has no unit, so callers must pass the predefined objects.
TEST_F(AdBridge, FindsOnlyTheUnitsOfThePlatformInUse)
{
    const Platform::AdAccount& account = Settings().Ads.Android;
    EXPECT_EQ(AdConfig::GetAdData(AdType::Banner::Default)->Id, account.Max.Banner);

    QuibSdkAndroid::SwitchMediation(Mediation::Admob);
    EXPECT_EQ(AdConfig::GetAdData(AdType::Banner::Default)->Id, account.Admob.Banner);
    EXPECT_EQ(AdConfig::GetAdTypeById(account.Admob.Rewarded), &AdType::RewardedVideo::MainRewarded);
    EXPECT_FALSE(AdConfig::GetAdDataById(account.Max.Rewarded));
    EXPECT_FALSE(AdConfig::GetAdData(AdType::MRec::Default));
    EXPECT_FALSE(AdConfig::GetAdData(AdType("Banner", "Default")));
}

TEST(QuibAdjustTokens, NameTheFirstThatIsMissing)
{
    // Top10 and Top30 are given, so the message must name Top20: a later token does not hide the
    // gap.
    EXPECT_THAT([] { QuibAdjustTokens::Builder().TokenOfTop10("a").TokenOfTop30("c").Build(); },
                ThrowsMessage<std::invalid_argument>(StrEq("Lack of token for event:AdLTV_OneDay_Top20Percent")));
}

class AdHandler : public VendorTest {
protected:
    AdHandler()
    {
        // The ids stand for banner, interstitial and rewarded video, in that order. They differ
        // between the platforms, so a recorded call shows which one it was meant for.
        Settings().Ads.Android.Max = {"banner", "still", "video"};
        Settings().Ads.Android.Admob = {"banner2", "still2", "video2"};
        StartManagers();
    }

    void Initialize(bool enableAd)
    {
        // The frames bring the SDK up and let the first loads run. Their calls are then thrown
        // away, so a test sees what follows.
        Handler.InitSDK(enableAd);
        RunFrames(10);
        TakeCalls("");
    }

    // Members are built before the body of the fixture's constructor runs, so the unit ids are not
    // set yet when this is created.
    QuibAdHandler Handler;
};

TEST_F(AdHandler, ClearsTheOtherPlatformAndLoadsTheBannerBeforeTheRest)
{
    QuibSdkAndroid::SetDefaultMediation(Mediation::Admob);
    Handler.InitSDK(true);
    TakeCalls("");
    Handler.ShowAd(AdType::Banner::Default);
    Handler.TriggerAd(AdType::RewardedVideo::MainRewarded);
    EXPECT_THAT(TakeCalls("QuibPlugin"), IsEmpty()) << "it is not up yet";

    RunFrame();
    // Admob is in use, so the three Max units are destroyed first, and then the banner is loaded
    // alone.
    EXPECT_THAT(TakeCalls("QuibPlugin"), ElementsAre(R"(destroyBanner ["banner"])", R"(destroyInterstitial ["still"])",
                                                     R"(destroyRv ["video"])", R"(loadBanner ["banner2",0,null])"));
    RunFrames(10);
    // The handler has requested the video by itself already, so this trigger must not add a second
    // loadRv.
    Handler.TriggerAd(AdType::RewardedVideo::MainRewarded);
    EXPECT_THAT(TakeCalls("QuibPlugin"),
                ElementsAre(R"(loadInterstitial ["still2",null])", R"(loadRv ["video2",null])"));
    EXPECT_TRUE(Handler.IsAdLoaded(AdType::Banner::Default));
}

TEST_F(AdHandler, WithAdsOffLoadsOnlyVideos)
{
    Initialize(false);
    // An explicit trigger does not override the setting: the interstitial is still not loaded five
    // frames later.
    Handler.TriggerAd(AdType::Interstitial::Default);
    RunFrames(5);

    EXPECT_TRUE(Handler.IsAdLoaded(AdType::RewardedVideo::MainRewarded));
    EXPECT_FALSE(Handler.IsAdLoaded(AdType::Interstitial::Default));
    EXPECT_TRUE(Handler.IsIdleStatus("banner"));
}

TEST_F(AdHandler, TakesTheBannerDownAndStopsListeningWhenAdsAreRemoved)
{
    Initialize(true);
    Handler.UpdateRemoveAdStatus();
    Sdk::OnQuibCallback(R"({"type":"OnInterstitialClosedCallback","ad_id":"still"})");

    EXPECT_THAT(TakeCalls("QuibPlugin"), ElementsAre(R"(hideBanner ["banner"])", R"(destroyBanner ["banner"])"));
    // The status is still success after the closed message, so the handler did not act on it.
    EXPECT_TRUE(Handler.IsSuccessStatus("still"));
}

TEST_F(AdHandler, LoadsAnotherInterstitialAfterOneThatFailedToShow)
{
    Settings().Ads.Mode = Platform::AdsMode::FailToShow;
    Initialize(true);
    Handler.ShowAd(AdType::Interstitial::Default);
    // Checked before a frame runs: the failed show uses up the loaded ad at once, and the frames
    // below bring the next.
    EXPECT_FALSE(Handler.IsAdLoaded(AdType::Interstitial::Default));

    RunFrames(5);
    EXPECT_TRUE(Handler.IsAdLoaded(AdType::Interstitial::Default));
}

TEST_F(AdHandler, DoublesItsWaitBetweenReloadsAndGivesUpAfterEight)
{
    Settings().Ads.Mode = Platform::AdsMode::NoFill;
    Initialize(false);
    const AdData video = *AdConfig::GetAdData(AdType::RewardedVideo::MainRewarded);
    // Each frame is slightly over a second, so rounding cannot push a wait into the next count: 64
    // frames make 64.064 seconds, past 64 and short of 65. The extra frames let the load that has
    // begun fail before the next round. A result of -1 means no reload within 100 frames, well
    // past the longest wait.
    const auto secondsUntilReload = [&] {
        for (int second = 1; second <= 100; ++second) {
            RunFrame(1.001);
            if (Handler.IsLoadingStatus("video")) {
                RunFrames(3);
                return second;
            }
        }
        return -1;
    };

    // The waits double from 2 up to a ceiling of 64. The ninth request schedules nothing and
    // starts the count afresh, so the tenth waits 2 again.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64, 64, -1, 2}) {
        Handler.ReloadAfterLoadingFailed(video);
        EXPECT_EQ(secondsUntilReload(), wait);
    }
    // After the wait of 2 above, these two ask for 4 and 8, and the second replaces the first. The
    // one after them is cancelled before it can run.
    Handler.ReloadAfterLoadingFailed(video);
    Handler.ReloadAfterLoadingFailed(video);
    EXPECT_EQ(secondsUntilReload(), 8) << "only the newer one runs";
    Handler.ReloadAfterLoadingFailed(video);
    Handler.CancelReloadTask("video");
    EXPECT_EQ(secondsUntilReload(), -1);
}

}  // namespace
}  // namespace Velmora::QuibSdk
