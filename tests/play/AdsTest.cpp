/*
 * Plays the game through Driver and checks how it deals with ads, consent and event reporting. The
 * ad tests put an "ads" object into the settings, act through taps and timed waits, and then read
 * the journal of platform calls or the coin count. The event tests run a DevServer beside the
 * game, stop one of the two or swap files between runs, and compare the packs the server recorded
 * with what lay in the data folder. Files are replaced only after Quit, and a Restart then picks
 * them up.
 */
#include "platform/storage/Files.h"
#include "remote/Player.h"
#include "support/DevServer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Velmora {
namespace {

using namespace testing;
using nlohmann::json;

GameStart WithAds(int level, json ads = json::object())
{
    GameStart start = Player::StartAt(level);
    start.Settings["ads"] = std::move(ads);
    start.HasInterstitials = true;
    return start;
}

/// One argument of each such call in the journal.
std::vector<json> Journalled(const Driver& game, std::string_view call, int argument)
{
    std::vector<json> arguments;
    for (const json& entry : game.Journal()) {
        if (entry.at("call") == call) {
            arguments.push_back(entry.at("args").at(argument));
        }
    }
    return arguments;
}

// Leaves WatchRVPanel open when the ad is closed early or cannot be shown, so a caller may tap
// RvBtn again or must tap CancelBtn to go on.
void AskForCoins(Driver& game)
{
    game.Tap("CoinHud/Bg");
    game.Tap("WatchRVPanel/RvBtn");
}

TEST(Ads, InterstitialsBeginWithTheSixthLevelAndKeepTheirDistance)
{
    Driver game(WithAds(4));
    game.Do("until-playable");
    Player::WinLevel(game);
    game.Do("until-playable");
    EXPECT_THAT(Journalled(game, "showInterstitial", 1), ElementsAre("GameFinish"));

    // The wait puts over a minute between the first interstitial and the restart, which then
    // brings up the second.
    game.Do("wait 61");
    game.Tap("Hud/RestartBtn");
    game.Do("until AdOverlay");
    const json level = game.State().at("level");
    // With the ad on screen, neither the back key nor five more seconds may change the level or
    // open QuitPanel beneath it; only CloseBtn ends the ad.
    game.Do("back");
    game.Do("wait 5");
    EXPECT_EQ(game.State().at("level"), level);
    EXPECT_FALSE(game.IsVisible("QuitPanel"));
    game.Tap("AdOverlay/CloseBtn");
    game.Do("until-playable");
    EXPECT_THAT(Journalled(game, "showInterstitial", 1), ElementsAre("GameFinish", "GameEnter"));
    // Winning level 4 reports level 5 once, and the restart of level 5 adds no second call.
    EXPECT_THAT(Journalled(game, "setGameLevel", 0), ElementsAre(5));
}

TEST(Ads, AWatchedVideoPaysAndAnAbandonedOneDoesNot)
{
    Driver game(WithAds(3));
    game.Do("until-playable");
    const int coins = game.State().at("coins");

    AskForCoins(game);
    game.Do("wait 1.5");
    EXPECT_EQ(game.TextOf("AdOverlay/Countdown/Text"), "2");
    // Closing while the countdown still shows 2 abandons the video, and the wait after it leaves
    // time for a wrongly paid reward to reach the coin count.
    game.Tap("AdOverlay/CloseBtn");
    game.Do("wait 5");
    EXPECT_EQ(game.State().at("coins"), coins);

    // The panel is still open from the first attempt, so one tap starts another video, and this
    // time nothing closes it early.
    game.Tap("WatchRVPanel/RvBtn");
    game.Do("until-playable");
    EXPECT_GT(game.State().at("coins"), coins);
}

TEST(Ads, NoModeLeavesThePlayerStuck)
{
    for (const char* mode : {"no-fill", "fail-to-show", "off"}) {
        SCOPED_TRACE(mode);
        Driver game(WithAds(6, {{"mode", mode}}));
        game.Do("until-playable");
        const int coins = game.State().at("coins");
        AskForCoins(game);
        game.Do("until Toast");
        game.Tap("WatchRVPanel/CancelBtn");
        EXPECT_EQ(game.State().at("coins"), coins);
        // A win after the cancelled offer shows that the level can still be played to its end in
        // this mode.
        Player::WinLevel(game);
    }
}

TEST(Ads, ConsentIsAskedOnceOnTheSplashAndPassedOnAtEveryStart)
{
    Driver game(WithAds(3, {{"ask_consent", true}}));
    game.Do("until GdprPanel/AcceptBtn");
    EXPECT_EQ(game.State().at("scene"), "SplashScene");
    game.Tap("GdprPanel/AcceptBtn");
    game.Do("until-playable");
    game.Restart();
    game.Do("until-playable");

    // The journal spans both starts: one tap on AcceptBtn gives two calls with true, the second
    // made from the stored answer.
    EXPECT_THAT(Journalled(game, "setHasUserConsent", 0), ElementsAre(true, true));
}

/// Each restart of the level logs an event that goes to the server.
void ReplayLevel(Driver& game, int times)
{
    for (int i = 0; i < times; ++i) {
        game.Do("until-playable");
        game.Tap("Hud/RestartBtn");
        game.Do("wait 2");
    }
}

TEST(LevelEvents, ReachTheServerAlsoAfterItHasBeenDown)
{
    DevServer server;
    GameStart start = Player::StartAt(3);
    start.Settings = server.Settings();
    Driver game(start);
    game.Do("until-playable");
    server.Stop();
    ReplayLevel(game, 5);
    // Ends the run before its file is read, so the five events compared later are the ones the
    // next start finds.
    game.Quit();
    const json waiting = game.ReadData("corvex_events_reporting.bytes");
    ASSERT_THAT(waiting.at("events"), SizeIs(5));

    server.Start();
    game.Restart();
    ReplayLevel(game, 5);

    const std::vector<json> packs = server.ReadRecords("accounts/1/events.jsonl");
    ASSERT_THAT(packs, SizeIs(Ge(2)));
    // The pack kept from the time without a server must come first and unchanged, ahead of the
    // events of the second run.
    EXPECT_EQ(packs[0].at("events"), waiting.at("events"));
    EXPECT_EQ(packs[0].at("events").at(0).at("eventType"), "Game_enter");
}

TEST(LevelEvents, APackOfDamagedEventsIsSetAsideAndNeverPosted)
{
    DevServer server;
    GameStart start = Player::StartAt(3);
    start.Settings = server.Settings();
    Driver game(start);
    // Looks up to 120 times, a quarter of a second apart, which gives the game about 30 seconds to
    // register. The records are later read from the folder of account 1, so an account must exist
    // before the game is stopped.
    for (int look = 0; !game.ReadData("prefs.json").contains("ACCOUNT"); ++look) {
        ASSERT_LT(look, 120) << "the game did not register";
        game.Do("wait 0.25");
    }
    game.Quit();
    // A waiting pack whose every event is damaged, and a collecting one of 100,000 empty events.
    const std::filesystem::path waiting = game.DataFolder() / "corvex_events_reporting.bytes";
    const std::filesystem::path collecting = game.DataFolder() / "corvex_events.bytes";
    // Write gives a value that counts as true on failure, hence ASSERT_FALSE for a file that was
    // written.
    ASSERT_FALSE(Platform::Files::Write(
        waiting, R"({"clientTimestamp":0,"events":[{},{"eventType":"Game_enter"},"Game_finish"],"uuid":"w"})"));
    json pack = {{"clientTimestamp", 0}, {"events", json::array()}, {"uuid", "c"}};
    pack["events"].insert(pack["events"].end(), 100'000, json::object());
    ASSERT_FALSE(Platform::Files::Write(collecting, pack.dump()));

    game.Restart();
    ReplayLevel(game, 5);
    // Taken before the next restart, because the log text read after that must hold no "damaged"
    // line.
    const std::string firstRun = game.LogText();
    // The next start finds the events that followed, and nothing damaged.
    game.Restart();
    ReplayLevel(game, 1);
    game.Quit();
    EXPECT_THAT(game.LogText(), Not(HasSubstr("damaged")));

    const std::vector<json> packs = server.ReadRecords("accounts/1/events.jsonl");
    ASSERT_THAT(packs, Not(IsEmpty()));
    for (const json& each : packs) {
        EXPECT_THAT(each.at("events"), SizeIs(5));
        // The uuids "w" and "c" mark the two planted packs, so a posted pack bearing either would
        // be one of them.
        EXPECT_THAT(each.at("uuid"), AllOf(Ne("w"), Ne("c")));
    }
    for (const std::filesystem::path& file : {waiting, collecting}) {
        EXPECT_TRUE(Platform::Files::Exists(file.string() + ".damaged")) << file;
    }
    // One line for each file, the first run's.
    std::istringstream log(firstRun);
    std::vector<std::string> damage;
    for (std::string line; std::getline(log, line);) {
        if (line.find("damaged") != std::string::npos) {
            damage.push_back(line);
        }
    }
    // The collecting file is reported before the waiting one. The first pattern cannot match the
    // second file, whose name goes on with "_reporting" where the pattern has ".bytes".
    EXPECT_THAT(damage, ElementsAre(HasSubstr("corvex_events.bytes"), HasSubstr("corvex_events_reporting.bytes")));
}

}  // namespace
}  // namespace Velmora
