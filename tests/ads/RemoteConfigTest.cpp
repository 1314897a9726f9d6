/*
 * Tests remote settings and the analytics calls that go through FirebaseManager. A setting reads
 * as 0 until the service is up, then as its built-in default, and as the fetched or stored value
 * once there is one. Settings().RemoteConfig plays the remote service, and an empty one means that
 * it is out of reach. Fetched values are kept in remote_config.json, so the tests change that
 * file, the clock or the service between launches and look at what the next launch serves.
 */
#include "ads/VendorTest.h"
#include "platform/storage/FileFaults.h"

namespace Velmora {
namespace {

using namespace testing;

class RemoteConfiguration : public VendorTest {
protected:
    static FirebaseManager& Remote() { return Managers::Get<FirebaseManager>(); }
    static int FirstInterstitial() { return Remote().GetIntRemoteConfig("first_interstitial"); }
};

TEST_F(RemoteConfiguration, ReadsNothingThenTheDefaultsThenWhatWasFetched)
{
    Settings().RemoteConfig = {{"first_interstitial", "9"}, {"word", "12x"}, {"wide", "4294967298"}, {"on", "true"}};
    // BeginLaunch leaves the frames to the test, so the stages can be seen one by one: 0, the
    // default 5 and the fetched 9.
    BeginLaunch();
    int fetches = 0;
    const Connection fetched = Remote().RemoteConfigFetched.Connect([&] { ++fetches; });
    EXPECT_EQ(FirstInterstitial(), 0);
    RunFrame();
    EXPECT_EQ(FirstInterstitial(), 5);
    RunFrames(10);

    EXPECT_EQ(std::pair(FirstInterstitial(), fetches), std::pair(9, 1));
    // These two names are not among the served ones, so the defaults still answer after a fetch.
    EXPECT_EQ(Remote().GetIntRemoteConfig("smash_the_car_interval"), 77);
    EXPECT_EQ(Remote().GetStringRemoteConfig("facebook_show"), "63, 183, 377");
    // The whole text has to be a number, so 12x gives 0 and not 12. 4294967298 is 2^32 + 2, and
    // its low 32 bits alone would read as 2.
    EXPECT_EQ(Remote().GetIntRemoteConfig("word"), 0);
    EXPECT_EQ(Remote().GetIntRemoteConfig("wide"), 0) << "rather than its low 32 bits";
    EXPECT_TRUE(Remote().GetBooleanRemoteConfig("on"));
    EXPECT_FALSE(Remote().GetBooleanRemoteConfig("word"));
}

TEST_F(RemoteConfiguration, KeepsFetchedValuesAndFetchesAtMostOnceAnHour)
{
    Settings().RemoteConfig = {{"first_interstitial", "9"}};
    Launch();
    Settings().RemoteConfig = {{"first_interstitial", "20"}};
    // 3500 seconds are within the hour, so the new 20 is not fetched yet; 200 more make 3700, and
    // it is.
    RunFrame(3500);
    Launch();
    EXPECT_EQ(FirstInterstitial(), 9);
    RunFrame(200);
    Launch();
    EXPECT_EQ(FirstInterstitial(), 20);

    Settings().RemoteConfig.clear();
    // Another fetch is due by now, but nothing answers it. The stored values remain and still
    // count as ready.
    RunFrame(4000);
    Launch();
    EXPECT_EQ(FirstInterstitial(), 20) << "out of reach";
    EXPECT_TRUE(Remote().IsRemoteConfigReady());
}

TEST_F(RemoteConfiguration, KeepsStoredValuesWhoseTimeIsBeyondEveryClock)
{
    // A time that no integer can hold does not cost the values: 9 is served, not the default 5.
    Outside().Data.Write("remote_config.json", R"({"fetchedAt": 1e300, "values": {"first_interstitial": "9"}})");
    Launch();
    EXPECT_EQ(FirstInterstitial(), 9);
}

TEST_F(RemoteConfiguration, FetchesAgainInPlaceOfStoredValuesThatAreDamagedOrCannotBeRead)
{
    using Platform::Files::FaultInjector;
    const std::filesystem::path file = Outside().Data.Path() / "remote_config.json";
    const std::string sound = R"({"fetchedAt": 1, "values": {"first_interstitial": "9"}})";
    struct Case {
        std::string Stored;
        int Fails;
        int Served;
        /// Where the file is left, when not in place.
        std::string Ending;
    };
    // Text that is not JSON, a missing fetchedAt and values that are not an object all count as
    // damage. A file that can never be read goes to .unreadable instead, and one failed read
    // changes nothing.
    for (const Case& each : {Case{sound, 0, 9, ""},
                             {sound, 1, 9, ""},
                             {sound, FaultInjector::Always, 5, ".unreadable"},
                             {"not JSON", 0, 5, ".damaged"},
                             {R"({"values": {"first_interstitial": "9"}})", 0, 5, ".damaged"},
                             {R"({"fetchedAt": 1, "values": 7})", 0, 5, ".damaged"}}) {
        SCOPED_TRACE(fmt::format("{}, {} failed reads", each.Stored, each.Fails));
        StopManagers();
        for (const char* ending : {"", ".damaged", ".unreadable"}) {
            std::filesystem::remove(file.native() + ending);
        }
        Settings().RemoteConfig.clear();
        Outside().Data.Write("remote_config.json", each.Stored);
        {
            // The faults must end before the file is read again below.
            FaultInjector faults;
            if (each.Fails != 0) {
                faults.FailReads(file, each.Fails);
            }
            Launch();
        }
        EXPECT_EQ(FirstInterstitial(), each.Served) << "out of reach, the stored values or the defaults";
        // An empty ending names the file itself, so this also checks that a good file stays as it
        // was.
        EXPECT_EQ(Platform::Files::ReadText(file.native() + each.Ending), each.Stored);

        // Fetched long ago, so fetched again as soon as the service is in reach.
        Settings().RemoteConfig = {{"first_interstitial", "20"}};
        Launch();
        EXPECT_EQ(FirstInterstitial(), 20);
        // With an empty ending the new fetch replaces the file in place, so there is nothing to
        // compare.
        if (!each.Ending.empty()) {
            EXPECT_EQ(Platform::Files::ReadText(file.native() + each.Ending), each.Stored) << "nothing replaces it";
        }
    }
}

TEST_F(RemoteConfiguration, HoldsWhatIsLoggedUntilTheServiceIsReady)
{
    // Events are held in the order logged and come out before the other calls. Of the two user ids
    // the later is expected, and the numeric property is sent as text.
    BeginLaunch();
    Remote().LogEvent("First", {{"n", 1}, {"x", 0.5}});
    Remote().LogEvent("Second");
    Remote().SetUserId("6");
    Remote().SetUserId("7");
    Remote().SetUserProperty("coin_count", 50);
    EXPECT_THAT(TakeCalls("analytics"), Not(Contains(AnyOf(StartsWith("logEvent"), StartsWith("setUserId")))));

    RunFor(0.6);
    const std::vector<std::string> calls = TakeCalls("analytics");
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 2),
                ElementsAre(R"(logEvent ["First",{"n":1,"x":0.5}])", R"(logEvent ["Second",{}])"));
    EXPECT_THAT(calls, IsSupersetOf({R"(setUserId ["7"])", R"(setUserProperty ["coin_count","50"])"}));
    EXPECT_THAT(calls, Contains(HasSubstr(R"({"fir_instance_id":")" + Remote().AnalyticsInstanceId() + '"')));
}

TEST_F(RemoteConfiguration, StaysSilentAndStartsNoAdsWithoutItsService)
{
    // Declared before Launch, so that the launch meets a service that reports itself unusable.
    // Even the default 5 is not served then.
    struct Missing final : StandInMobileAnalytics {
        void CheckDependencies(std::function<void(bool)> callback) override { callback(false); }
    } missing;
    Launch();
    Remote().LogEvent("Lost");

    EXPECT_EQ(FirstInterstitial(), 0);
    EXPECT_THAT(TakeCalls(""), Not(Contains(AnyOf(StartsWith("logEvent"), StartsWith("initializeSdk")))));
}

TEST_F(RemoteConfiguration, CutsFractionalPropertiesToTheirPrecision)
{
    Launch();
    RunFor(1);
    TakeCalls("");
    // Values are cut towards zero, not rounded: 19.99 gives 19.9 and -3.27 gives -3.2, while 25.6
    // loses its whole fraction. 0.3 gives 0.2, since 0.3 / 0.1 is just below 3 in binary floating
    // point. Under another name 25.6 keeps its decimal, and -0.01 becomes 0.0 without a minus
    // sign.
    const std::tuple<std::string, double, std::string> cases[]{
        {"lt_ad_value", 12.37, "12.3"}, {"lt_ad_value", 19.99, "19.9"}, {"lt_ad_value", 20, "20.0"},
        {"lt_ad_value", 25.6, "25.0"},  {"lt_ad_value", -3.27, "-3.2"}, {"lt_ad_value", 0.3, "0.2"},
        {"other", 25.6, "25.6"},        {"other", -0.01, "0.0"},
    };
    for (const auto& [name, value, text] : cases) {
        Remote().SetUserProperty(name, value);
        EXPECT_THAT(TakeCalls("analytics"), ElementsAre(fmt::format(R"(setUserProperty ["{}","{}"])", name, text)));
    }
}

}  // namespace
}  // namespace Velmora
