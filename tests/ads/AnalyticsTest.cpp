/*
 * Drives analytics through whole launches of the game and checks where each logged event ends up.
 * An event goes to the vendor services, and some are also added to a pack in the cache file. At
 * five events the pack moves to the reporting file and is posted to the game's server, where it
 * stays pending until an answer of 200. The fixture plays that server and records the upload
 * bodies. Many tests write one of the two files by hand before LaunchRegistered, because stored
 * packs are read at a launch, then compare uploads, files left on disk and lines on standard
 * error.
 */
#include "Script/Utils/Global/IoUtils.h"
#include "Script/Utils/Global/TimeUtils.h"
#include "ads/VendorTest.h"
#include "ads/analytics/AdjustTokens.h"
#include "ads/analytics/StatsEventPack.h"
#include "platform/storage/FileFaults.h"

namespace Velmora {
namespace {

using namespace testing;

// Events gather here until a pack is ready, which then waits in the reporting file for the server
// to accept it. Seven events logged in a row leave five in the upload and two in this file.
constexpr char CacheFile[] = "corvex_events.bytes";
constexpr char ReportingFile[] = "corvex_events_reporting.bytes";

class Events : public VendorTest {
protected:
    /// With an account, and a server that holds every upload until the test answers it.
    void LaunchRegistered()
    {
        // The account has to be in the preferences before Launch. Without one, events pile up in
        // the cache and are not uploaded.
        Outside().Preferences.SetString("ACCOUNT", R"({"Id":1,"Token":"one","Type":0})");
        Outside().Http.SetServer([this](const Platform::HttpRequest& request) -> std::optional<Platform::HttpResponse> {
            // Other requests fail at once, so they neither stay open nor end up in Uploads.
            if (!request.Url.ends_with("/event")) {
                return Platform::HttpResponse{.Status = 503};
            }
            // Uploads keeps growing over several launches in one test, so a count covers all of
            // them unless the test clears it. Returning nothing leaves the request open for
            // AnswerUpload.
            Uploads.push_back(Json::parse(request.Body));
            return std::nullopt;
        });
        Launch();
    }

    static void Play(int count)
    {
        for (int i = 0; i < count; ++i) {
            Managers::Analytics().LogEvent("Game_enter", {{"lv", i}});
        }
    }

    void AnswerUpload(int status)
    {
        // The frame after the answer gives the game its turn to act on it; checks made before that
        // could still see the old state.
        Outside().Http.Answer("/event", {.Status = status});
        RunFrame();
    }

    /// Null when there is no such file.
    Json Stored(const char* name)
    {
        // Writes may still be queued on the workers, so reading before they are idle could show an
        // older file.
        Outside().Workers.WaitUntilIdle();
        return IoUtils::ReadJsonFile<Json>(name).value_or(Json());
    }

    std::vector<Json> Uploads;
};

/// A pack as the game stores it: `sound` events that it wrote, then `damaged` ones that it cannot read.
Json PackOf(int sound, int damaged, const Json& uuid = "u")
{
    // PackOf(50, 52) gives 102 events, the first 50 with createdAt 0 to 49. A sound event has no
    // parameters key, which the game accepts. The uuid is a Json so that a case can pass null as
    // well as text.
    Json pack = {{"clientTimestamp", 0}, {"events", Json::array()}, {"uuid", uuid}};
    for (int i = 0; i < sound; ++i) {
        pack["events"].push_back({{"cliVer", "1"}, {"createdAt", i}, {"eventType", "Game_enter"}});
    }
    for (int i = 0; i < damaged; ++i) {
        pack["events"].push_back(Json::object());
    }
    return pack;
}

Json Zeros(std::size_t count)
{
    // An array is one value to its parent but holds `count` more, so it shows whether a limit
    // counts nested values.
    return Json(std::vector<int>(count, 0));
}

/// The lines of standard error that tell of damage, while `run` runs.
std::vector<std::string> DamageLogged(const std::function<void()>& run)
{
    // GoogleTest allows one capture of standard error at a time, so `run` must not start its own.
    // The match is on the bare word, so a line that merely names a .damaged file counts too.
    internal::CaptureStderr();
    run();
    std::istringstream text(internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (line.find("damaged") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST_F(Events, GoToTheServicesThatWantThem)
{
    // Tokens decide the trackEvent calls: the two names listed here get one, while
    // Notification_click and City_upgrade_building do not.
    Settings().AttributionEventTokens = {{"Game_enter", "abc123"}, {"Setting_sound_on", "def456"}};
    Launch();
    RunFor(1);
    // Empties the record of calls made by the launch itself, so that the list below starts with
    // the first event.
    TakeCalls("");
    Managers::Analytics().LogEvent("Game_enter", {{"lv", 3}, {"type", "boss"}});
    for (const char* name : {"Setting_sound_on", "Notification_click", "City_upgrade_building"}) {
        Managers::Analytics().LogEvent(name);
    }

    // The attribution service gets each parameter as text ("lv":"3"), while the other two keep the
    // number.
    EXPECT_THAT(TakeCalls(""),
                ElementsAre(R"(logEvent ["Game_enter",{"lv":3,"type":"boss"}])",
                            R"(trackEvent ["abc123",{"lv":"3","type":"boss"}])",
                            R"(track ["Game_enter",{"lv":3,"type":"boss"}])", R"(logEvent ["Setting_sound_on",{}])",
                            R"(trackEvent ["def456",{}])", R"(track ["Setting_sound_on",{}])",
                            R"(logEvent ["Notification_click",{}])", R"(track ["Notification_click",{}])",
                            R"(logEvent ["City_upgrade_building",{}])", R"(track ["City_upgrade_building",{}])"));
    // No frame runs between the events and this line, so the current second is the one stored in
    // createdAt. Of the four events, two are expected in the pack, and the one logged without
    // parameters is stored with null.
    const std::string head =
        fmt::format(R"({{"cliVer":"{}","createdAt":{},)", Platform::Product::Version(), Time::UnixSeconds());
    EXPECT_EQ(Stored(CacheFile)["events"].dump(),
              '[' + head + R"("eventType":"Game_enter","parameters":{"lv":3,"type":"boss"}},)" + head +
                  R"("eventType":"Notification_click","parameters":null}])");
    // Checks the number of tokens and the form of each, not their values; adding or removing a
    // token means changing the 56.
    EXPECT_THAT(AdjustTokens::Tokens(), AllOf(SizeIs(56), Each(Pair(_, MatchesRegex("[a-z0-9]{6}")))));
}

TEST_F(Events, CountLoginDaysStreaksAndRetention)
{
    // DaysStreakBest holds the total of login days, the current streak and the best streak.
    // DaysLater counts from the visit before, and 0 is another launch on the same day, which
    // changes no count.
    struct Visit {
        int DaysLater;
        std::array<int, 3> DaysStreakBest;
        std::string Event;
    };
    // The steps add up to 0, 0, 1, 1, 2, 7 and 8 days since the first visit. The retention event
    // carries that sum and not the number of logins, so the fourth login day sends Day_7. The gap
    // of five days puts the streak back to 1 while the best stays at 3. On the first day the best
    // is still 0.
    for (const Visit& visit : {Visit{0, {1, 1, 0}},
                               {0, {1, 1, 0}},
                               {1, {2, 2, 2}, "Day_1_retention"},
                               {0, {2, 2, 2}},
                               {1, {3, 3, 3}, "Day_2_retention"},
                               {5, {4, 1, 3}, "Day_7_retention"},
                               {1, {5, 2, 3}}}) {
        TestClock().Advance(static_cast<double>(visit.DaysLater * TimeUtils::SecondsPerDay));
        Launch();
        EXPECT_EQ((std::array{Player().LoginDays(), Player().StreakLoginDays(), Player().MaxStreakLoginDays()}),
                  visit.DaysStreakBest);
        // With no event expected, the prefix matches a track call of any name, so zero matches
        // means that nothing was tracked.
        EXPECT_THAT(TakeCalls("product-analytics"),
                    Contains(StartsWith("track [\"" + visit.Event)).Times(visit.Event.empty() ? 0 : 1));
    }
}

TEST_F(Events, LoginCountsStopAtTheGreatestNumber)
{
    constexpr int Greatest = std::numeric_limits<int>::max();
    Launch();
    // Both counters are at the limit when the next day would add one, which would overflow an int.
    // The best streak is not set here: it has to reach the limit by following the current one.
    Outside().Preferences.SetInt("LoginDays", Greatest);
    Outside().Preferences.SetInt("StreakLoginDays", Greatest);
    TestClock().Advance(TimeUtils::SecondsPerDay);
    Launch();
    EXPECT_EQ((std::array{Player().LoginDays(), Player().StreakLoginDays(), Player().MaxStreakLoginDays()}),
              (std::array{Greatest, Greatest, Greatest}));
}

// Four events send nothing, the fifth sends a pack, and the sixth and seventh wait in the cache.
// One more joins them during the failures, and two after the 200 complete the next five.
TEST_F(Events, AreUploadedInFivesAndKeptUntilTheServerAcceptsThem)
{
    LaunchRegistered();
    Play(4);
    EXPECT_THAT(Uploads, IsEmpty());
    Play(3);
    ASSERT_THAT(Uploads, SizeIs(1));
    EXPECT_THAT(Uploads[0]["events"], SizeIs(5));
    EXPECT_THAT(Uploads[0]["uuid"].get<std::string>(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(Stored(CacheFile)["events"], SizeIs(2));

    AnswerUpload(503);
    // The long step moves the clock on, so the pack sent again can be told by a later
    // clientTimestamp, while its uuid and events stay the same.
    RunFrame(100);
    Play(1);
    AnswerUpload(503);
    LaunchRegistered();
    ASSERT_THAT(Uploads, SizeIs(3)) << "again with the next event, and at the next start";
    EXPECT_EQ(Uploads[2]["uuid"], Uploads[0]["uuid"]);
    EXPECT_EQ(Uploads[2]["events"], Uploads[0]["events"]);
    EXPECT_GT(Uploads[2]["clientTimestamp"], Uploads[0]["clientTimestamp"]);

    AnswerUpload(200);
    EXPECT_TRUE(Stored(ReportingFile).is_null());
    Play(2);
    ASSERT_THAT(Uploads, SizeIs(4));
    EXPECT_THAT(Uploads[3]["events"], SizeIs(5));
    EXPECT_NE(Uploads[3]["uuid"], Uploads[0]["uuid"]);
}

TEST_F(Events, AFullPackDropsTheEventButIsStillUploaded)
{
    LaunchRegistered();
    // The first five are in the unanswered upload. Of the other 103, the cache takes 101 and two
    // are dropped.
    Play(5 + 103);
    AnswerUpload(200);
    EXPECT_THAT(Stored(CacheFile)["events"], SizeIs(101));

    // The pack is full, so this event is lost, yet logging it starts the upload of the 101 that
    // are there. The 200 alone did not send them.
    Play(1);
    ASSERT_THAT(Uploads, SizeIs(2));
    EXPECT_THAT(Uploads[1]["events"], SizeIs(101));
}

TEST_F(Events, ATimeBeyondEveryClockIsSentAsNone)
{
    // 1e19 is above the greatest signed 64-bit number, about 9.2e18, and C++ leaves the conversion
    // of such a double undefined. The event survives with 0 as its time.
    Outside().Data.Write(ReportingFile, R"({"clientTimestamp": 1e300, "uuid": "u",
        "events": [{"cliVer": "1", "createdAt": 1e19, "eventType": "Game_enter", "parameters": null}]})");
    LaunchRegistered();
    ASSERT_THAT(Uploads, SizeIs(1));
    EXPECT_EQ(Uploads[0]["events"][0]["createdAt"], 0);
    EXPECT_EQ(Uploads[0]["uuid"], "u");
}

TEST_F(Events, ADamagedFileIsSetAside)
{
    // Two kinds of damage: text cut off in the middle, and valid JSON whose events is a number
    // instead of an array.
    Outside().Data.Write(CacheFile, R"({"events":[{"cliV)");
    Outside().Data.Write(ReportingFile, R"({"events":7})");
    LaunchRegistered();
    Play(1);

    EXPECT_THAT(Uploads, IsEmpty());
    EXPECT_THAT(Stored(CacheFile)["events"], SizeIs(1));
    for (const std::string name : {CacheFile, ReportingFile}) {
        EXPECT_TRUE(Platform::Files::Exists(Outside().Data.Path() / (name + ".damaged")));
    }
}

// A file that cannot be opened may hold a good pack, so it is not treated as damaged. One failure
// is followed by another try; a lasting one moves the file to .unreadable with its text unchanged,
// and the game starts a pack of its own.
TEST_F(Events, AFileThatReadsAtASecondTryIsSentAndOneThatNeverDoesIsKept)
{
    using Platform::Files::FaultInjector;
    const std::string pack =
        R"({"clientTimestamp":0,"events":[{"cliVer":"1","createdAt":1,"eventType":"Game_enter","parameters":null}],)"
        R"("uuid":"u"})";
    for (const char* name : {CacheFile, ReportingFile}) {
        for (const int fails : {1, FaultInjector::Always}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, fails == 1 ? "an open that fails once" : "never read"));
            // The managers must be down before the folder is emptied, or they could write into it
            // again. remove_all is needed because .damaged is a folder in this test.
            StopManagers();
            for (const auto& entry : std::filesystem::directory_iterator(Outside().Data.Path())) {
                std::filesystem::remove_all(entry.path());
            }
            Uploads.clear();
            const std::filesystem::path file = Outside().Data.Write(name, pack);
            // Where no file can be set aside as damaged.
            Outside().Data.Write(std::string(name) + ".damaged/inside", "");
            {
                // The faults end with this block, so the checks below can read the file.
                FaultInjector faults;
                faults.FailReads(file, fails);
                LaunchRegistered();
                // A cached pack that was read has one event, so four of these complete it, with
                // the stored event in front. If it was not read, all five form a new pack with
                // another uuid. A reporting pack that was read is sent by the launch itself.
                Play(5);
            }
            const bool isRead = fails == 1;
            ASSERT_THAT(Uploads, Not(IsEmpty()));
            EXPECT_EQ(Uploads.front()["uuid"] == "u", isRead);
            EXPECT_EQ(Uploads.front()["events"][0]["createdAt"] == 1, isRead);
            EXPECT_EQ(Platform::Files::ReadText(file.native() + ".unreadable"),
                      isRead ? std::nullopt : std::optional(pack));
        }
    }
}

TEST_F(Events, ADamagedEventIsDroppedAndTheRestOfItsPackSent)
{
    // The events with createdAt 1 and 4 are sound. The five others have a number as cliVer, no
    // cliVer, no object at all, a text as long as the limit for a whole event, or too many values,
    // all of them nested under the single key lv.
    Outside().Data.Write(ReportingFile, R"({"clientTimestamp": 5, "uuid": "u", "events": [
        {"cliVer": "1", "createdAt": 1, "eventType": "Game_enter"},
        {"cliVer": 1, "createdAt": 2, "eventType": "Game_enter"},
        {"createdAt": 3, "eventType": "Game_finish"},
        "Game_fail",
        {"cliVer": "1", "createdAt": 4, "eventType": "Game_finish", "parameters": {"lv": 3}},
        {"cliVer": "1", "createdAt": 5, "eventType": "Notification_click", "parameters": {"taskId": ")" +
                                            std::string(LongestStoredEvent, 'x') + R"("}},
        {"cliVer": "1", "createdAt": 6, "eventType": "Game_finish", "parameters": {"lv": )" +
                                            Zeros(MostEventParameters).dump() + "}}]}");
    EXPECT_THAT(DamageLogged([this] { LaunchRegistered(); }),
                ElementsAre(AllOf(HasSubstr(ReportingFile), HasSubstr("5 of the 7 events"))));
    ASSERT_THAT(Uploads, SizeIs(1));
    EXPECT_EQ(Uploads[0]["uuid"], "u");
    ASSERT_THAT(Uploads[0]["events"], SizeIs(2));
    EXPECT_EQ(Uploads[0]["events"][0]["createdAt"], 1);
    EXPECT_EQ(Uploads[0]["events"][1]["parameters"], Json({{"lv", 3}}));
    // Part of the pack was used, so the file is not set aside, and one line on standard error
    // covers all five losses.
    EXPECT_FALSE(Platform::Files::Exists(Outside().Data.Path() / (std::string(ReportingFile) + ".damaged")));
}

TEST_F(Events, APackWithNoSoundEventOrMoreThanTheGameKeepsIsSetAsideInOneLineAndNeverSent)
{
    struct Case {
        const char* File;
        Json Pack;
        bool IsDamaged = true;
    };
    // Values beyond what the most events can hold, at any depth: in one event's parameters, as one event, and beside
    // the events.
    Json crowdedEvent = PackOf(1, 0);
    crowdedEvent["events"][0]["parameters"] = Zeros(MostStoredValues);
    Json eventOfObjects = PackOf(0, 0);
    // The outer Json makes the vector one element, so the pack has a single event that consists of
    // many empty objects.
    eventOfObjects["events"].push_back(Json(std::vector<Json>(MostStoredValues, Json::object())));
    Json crowdedPack = PackOf(5, 0);
    crowdedPack["more"] = Zeros(MostStoredValues);
    // An empty pack is damage in the reporting file but normal in the cache when its uuid is null.
    // 50 sound and 52 damaged events make 102, one above the 101 that the game keeps, so the whole
    // pack goes although 50 could be read.
    for (const Case& each : {Case{ReportingFile, PackOf(0, 3)},
                             {ReportingFile, PackOf(0, 0)},
                             {ReportingFile, PackOf(50, 52)},
                             {ReportingFile, PackOf(0, 100'000)},
                             {CacheFile, PackOf(0, 3)},
                             {CacheFile, PackOf(0, 100'000)},
                             {ReportingFile, crowdedEvent},
                             {CacheFile, eventOfObjects},
                             {ReportingFile, crowdedPack},
                             {CacheFile, PackOf(5, 0, std::string(UuidLength + 1, 'u'))},
                             // What a new pack holds: nothing is lost.
                             {CacheFile, PackOf(0, 0, nullptr), false}}) {
        const std::string text = each.Pack.dump();
        SCOPED_TRACE(each.File + (" " + text.substr(0, 80)));
        const std::filesystem::path damaged = Outside().Data.Path() / (std::string(each.File) + ".damaged");
        // The round before leaves one event in the cache, which would count towards the five
        // below.
        for (const std::string name : {CacheFile, ReportingFile}) {
            std::filesystem::remove(Outside().Data.Path() / name);
        }
        std::filesystem::remove(damaged);
        Uploads.clear();
        Outside().Data.Write(each.File, text);

        const std::vector<std::string> lines = DamageLogged([this] { LaunchRegistered(); });
        EXPECT_EQ(lines.size(), each.IsDamaged ? 1 : 0) << (lines.empty() ? "" : lines.front());
        EXPECT_THAT(Uploads, IsEmpty());
        const std::optional<std::string> setAside = Platform::Files::ReadText(damaged);
        EXPECT_EQ(setAside.has_value(), each.IsDamaged);
        EXPECT_TRUE(!setAside || *setAside == text) << "it is set aside as it was";

        // The game goes on from an empty pack, as after a fresh install.
        Play(5);
        ASSERT_THAT(Uploads, SizeIs(1));
        EXPECT_THAT(Uploads[0]["events"], SizeIs(5));
        EXPECT_NE(Uploads[0]["uuid"], "u");
        AnswerUpload(200);
        Play(1);
        // A single event shows that nothing was carried over: one leftover would have filled the
        // first pack an event early and left two here.
        EXPECT_THAT(Stored(CacheFile)["events"], SizeIs(1));
        EXPECT_TRUE(Stored(ReportingFile).is_null());
    }
}

TEST_F(Events, AFileLongerThanAnyTheGameWritesIsSetAsideUnread)
{
    const std::filesystem::path cache = Outside().Data.Path() / CacheFile;
    // Sparse, so that it takes no room. Reading it would take minutes, and more memory than there is.
    Outside().Data.Write(CacheFile, R"({"events": [], "clientTimestamp": 0})");
    // The size is 2^36 bytes, or 64 GiB. The shift is done in std::uintmax_t because the result
    // does not fit in a 32-bit int.
    std::filesystem::resize_file(cache, std::uintmax_t{64} << 30);
    // Each of its 102 events is short, and would be read at once.
    Json pack = {{"clientTimestamp", 0}, {"uuid", "u"}, {"events", Json::array()}};
    // 102 is one more than the game keeps, so this file is refused for its count and not for its
    // length.
    for (int i = 0; i < 102; ++i) {
        pack["events"].push_back({{"cliVer", "1"}, {"createdAt", i}, {"eventType", "Game_enter"}});
    }
    Outside().Data.Write(ReportingFile, pack.dump());
    LaunchRegistered();
    Play(1);

    EXPECT_THAT(Uploads, IsEmpty());
    EXPECT_THAT(Stored(CacheFile)["events"], SizeIs(1));
    EXPECT_EQ(std::filesystem::file_size(cache.native() + ".damaged"), std::uintmax_t{64} << 30);
    EXPECT_TRUE(Platform::Files::Exists(Outside().Data.Path() / (std::string(ReportingFile) + ".damaged")));
}

TEST_F(Events, TheLongestFileThatTheGameWritesIsReadBack)
{
    // Two texts that fill a push message, in characters that JSON writes at the greatest length.
    const std::string text(2040, '\x01');
    EventParameters most;
    for (std::size_t i = 0; i < MostEventParameters; ++i) {
        most.emplace_back(fmt::format("p{}", i), std::int64_t{0});
    }
    // The first case tests the length: its file must exceed half of LongestPackFile, or the test
    // would no longer come near the limit. The second tests the number of values, so any length
    // above 0 will do.
    for (const auto& [parameters, least] :
         {std::pair(EventParameters{{"taskId", text}, {"sTaskId", text}}, LongestPackFile / 2),
          {most, std::size_t{0}}}) {
        SCOPED_TRACE(parameters.size());
        StopManagers();
        for (const char* name : {CacheFile, ReportingFile}) {
            std::filesystem::remove(Outside().Data.Path() / name);
        }
        Uploads.clear();
        // The round before left an account behind. With it, uploads would empty the cache before
        // it is full.
        Outside().Preferences.Delete("ACCOUNT");
        Launch();
        // Logs one event more than fits, so the pack is certainly full and the last event is
        // dropped.
        for (std::size_t i = 0; i < MostStoredEvents + 1; ++i) {
            Managers::Analytics().LogEvent("Notification_click", parameters);
        }
        const std::uintmax_t length = std::filesystem::file_size(Outside().Data.Path() / CacheFile);
        EXPECT_GT(length, least);
        EXPECT_LE(length, LongestPackFile);

        LaunchRegistered();
        ASSERT_THAT(Uploads, SizeIs(1));
        EXPECT_THAT(Uploads[0]["events"], SizeIs(MostStoredEvents));
        EXPECT_EQ(Uploads[0]["events"][100]["parameters"], ToJsonObject(parameters));
    }
}

TEST_F(Events, AnEventTooLargeToStoreIsDropped)
{
    EventParameters crowded;
    // The bound is inclusive, which gives one parameter more than an event may have.
    for (std::size_t i = 0; i <= MostEventParameters; ++i) {
        crowded.emplace_back(fmt::format("p{}", i), std::int64_t{0});
    }
    for (const EventParameters& parameters :
         {EventParameters{{"taskId", std::string(LongestStoredEvent, 'x')}}, crowded}) {
        SCOPED_TRACE(parameters.size());
        StopManagers();
        for (const char* name : {CacheFile, ReportingFile}) {
            std::filesystem::remove(Outside().Data.Path() / name);
        }
        LaunchRegistered();
        Managers::Analytics().LogEvent("Notification_click", parameters);
        // A small event straight after shows that the pack still works: the single event stored
        // must be this one.
        Managers::Analytics().LogEvent("Notification_click", {{"taskId", "t"}});
        ASSERT_THAT(Stored(CacheFile)["events"], SizeIs(1));
        EXPECT_EQ(Stored(CacheFile)["events"][0]["parameters"]["taskId"], "t");
    }
}

}  // namespace
}  // namespace Velmora
