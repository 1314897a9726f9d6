#include "remote/Player.h"
#include "support/DevServer.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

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

    game.Do("wait 61");
    game.Tap("Hud/RestartBtn");
    game.Do("until AdOverlay");
    const json level = game.State().at("level");
    game.Do("back");
    game.Do("wait 5");
    EXPECT_EQ(game.State().at("level"), level);
    EXPECT_FALSE(game.IsVisible("QuitPanel"));
    game.Tap("AdOverlay/CloseBtn");
    game.Do("until-playable");
    EXPECT_THAT(Journalled(game, "showInterstitial", 1), ElementsAre("GameFinish", "GameEnter"));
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
    game.Tap("AdOverlay/CloseBtn");
    game.Do("wait 5");
    EXPECT_EQ(game.State().at("coins"), coins);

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

    EXPECT_THAT(Journalled(game, "setHasUserConsent", 0), ElementsAre(true, true));
}

TEST(LevelEvents, ReachTheServerAlsoAfterItHasBeenDown)
{
    DevServer server;
    GameStart start = Player::StartAt(3);
    start.Settings = server.Settings();
    Driver game(start);
    const auto replay = [&game](int times) {
        for (int i = 0; i < times; ++i) {
            game.Do("until-playable");
            game.Tap("Hud/RestartBtn");
            game.Do("wait 2");
        }
    };
    game.Do("until-playable");
    server.Stop();
    replay(5);
    game.Quit();
    const json waiting = game.ReadData("corvex_events_reporting.bytes");
    ASSERT_THAT(waiting.at("events"), SizeIs(5));

    server.Start();
    game.Restart();
    replay(5);

    const std::vector<json> packs = server.ReadRecords("accounts/1/events.jsonl");
    ASSERT_THAT(packs, SizeIs(Ge(2)));
    EXPECT_EQ(packs[0].at("events"), waiting.at("events"));
    EXPECT_EQ(packs[0].at("events").at(0).at("eventType"), "Game_enter");
}

}  // namespace
}  // namespace Velmora
