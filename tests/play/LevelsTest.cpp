/*
 * Plays built-in levels in a running game and checks what the game shows and saves against the
 * level data and the solver's answers. The helpers pick levels by what is in them, such as the
 * first with a grandma, and the tests start a game at the number found. The moves come from the
 * solver and go through the Player helpers. State is read back as JSON, so a test first waits for
 * a panel or for the level to be playable, and then looks.
 */
#include "levels/solve/Solver.h"
#include "levels/solve/Walks.h"
#include "remote/BuiltInLevels.h"
#include "remote/Player.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <functional>

namespace Velmora {
namespace {

using namespace testing;
using nlohmann::json;

/// The number of the first level that the test holds true of.
int FirstNumberWhere(const std::function<bool(const Puzzle&)>& test)
{
    // Numbers count from 0 and the search has no upper bound, so some level must pass the test.
    int number = 0;
    while (!test(Player::LevelAt(number))) {
        ++number;
    }
    return number;
}

bool NeedsAShunt(const Puzzle& level)
{
    // The solution is used without a check, so the level must have one.
    return Levels::Solve(level)->Shunts > 0;
}

bool HasAGrandma(const Puzzle& level)
{
    return !level.Grandmas.empty();
}

TEST(PlayLevels, ANewPlayerWinsTheFirstDozen)
{
    Driver game;
    int shunts = 0;
    int grandmas = 0;
    for (int number = 0; number < 12; ++number) {
        Player::EnterLevel(game);
        game.Do("wait 0.5");
        const json level = game.State().at("level");
        ASSERT_EQ(level.at("number"), number);
        // A bool adds 0 or 1, so this counts levels with shunts, not the shunts themselves.
        shunts += NeedsAShunt(Player::LevelAt(number));
        grandmas += !level.at("grandmas").empty();
        EXPECT_EQ(level.at("boss"), number == 10);
        EXPECT_EQ(game.IsVisible("Assistant"), number == 0);
        EXPECT_EQ(game.Try("until DoneHand 0.3").at("ok"), number <= 2);
        // Number 10 is the boss, which has the exit button in place of the build button.
        EXPECT_EQ(game.IsVisible("Hud/BuildBtn"), number >= 4 && number != 10);
        EXPECT_EQ(game.IsVisible("Hud/ExitBtn"), number == 10);
        Player::WinLevel(game);
    }
    game.Quit();
    // The dozen teaches the whole game: shunts, and a grandma to mind.
    EXPECT_GE(shunts, 2);
    EXPECT_GE(grandmas, 1);

    const json save = game.ReadData("sync_data");
    EXPECT_EQ(save.at("lv"), 12);
    EXPECT_EQ(save.at("classic"), 11);
    EXPECT_EQ(save.at("boss"), 1);
    // The starting purse, two boxes and the boss; two gems in each five levels.
    EXPECT_EQ(save.at("coins"), 50 + 2 * 50 + 100);
    EXPECT_GE(save.at("gems"), 3);
}

TEST(PlayLevels, ATapOnTheFadingSplashCannotSkipABoss)
{
    Driver game(Player::StartAt(10));
    game.Do("until MaskChallengePanel");
    game.Do("wait 0.1");
    EXPECT_FALSE(game.Try("tap MaskChallengePanel/SkipBtn").at("ok"));
    game.Tap("MaskChallengePanel/SkipBtn");
}

TEST(PlayLevels, TheSplashGoesThoughThePlayerLeavesAtOnce)
{
    Driver game(Player::StartAt(5));
    game.Tap("Hud/BuildBtn");
    EXPECT_TRUE(game.IsVisible("Splash"));
    game.Do("until-gone Splash 1");
}

/// Drives out the cars that stand in the way, then sends one through the grandma.
void RunIntoGrandma(Driver& game)
{
    const Puzzle& puzzle = Player::LevelAt(game.State().at("level").at("number"));
    const Levels::Solution solution = Levels::Solve(puzzle).value();
    for (const Levels::Move& move : solution.Moves) {
        // Only the first grandma counts here. Moves that miss her are played in the solver's
        // order, since they clear the way.
        if (!Levels::Crosses(puzzle, move, puzzle.Grandmas.at(0))) {
            Player::Play(game, move);
            continue;
        }
        // A car driving vertically keeps its X, so her X, at index 0, is compared; otherwise her
        // Y, at index 1. A vertical car at X 3 waits until she stands at X 3.
        const int across = OrientationExtensions::IsVertical(move.Direction) ? 0 : 1;
        const int lane = across == 0 ? move.From.X : move.From.Y;
        // At most 200 looks, 0.1 s apart. The swipe follows even if she never came, and the wait
        // for FailPanel decides.
        for (int look = 0; look < 200 && game.State().at("level").at("grandmas")[0][across] != lane; ++look) {
            game.Do("wait 0.1");
        }
        Player::Swipe(game, move.Car, move.Direction);
        game.Do("until FailPanel");
        return;
    }
    FAIL() << "no car crosses her path";
}

TEST(PlayLevels, AFailCanBeReplayedOrRevived)
{
    const int number = FirstNumberWhere(HasAGrandma);
    Driver game(Player::StartAt(number));
    Player::EnterLevel(game);
    const json cars = game.State().at("level").at("cars");

    RunIntoGrandma(game);
    EXPECT_EQ(game.State().at("playable"), false);
    game.Tap("FailPanel/ReplayBtn");
    game.Do("until-playable");
    EXPECT_THAT(game.State().at("level").at("cars"), SizeIs(cars.size()));

    RunIntoGrandma(game);
    game.Tap("FailPanel/ReviveBtn");
    game.Do("until-playable 20");
    game.Do("wait 1");
    EXPECT_THAT(game.State().at("level").at("grandmas"), IsEmpty());
    Player::WinLevel(game);
    EXPECT_EQ(game.State().at("level").at("number"), number + 1);
}

/// Of the largest, the one with the most grandmas and cars.
std::string HardestBoss()
{
    // Tuples compare member by member: a 6 x 8 lot with one grandma (48) beats a 6 x 7 lot with
    // three (42).
    const auto hardness = [](const Puzzle& boss) {
        return std::tuple(boss.Width * boss.Height, boss.Grandmas.size(), boss.Cars.size());
    };
    const std::vector<Puzzle>& bosses = BuiltInLevels().Bosses;
    return Levels::LevelName(true, static_cast<int>(std::ranges::max_element(bosses, {}, hardness) - bosses.begin()));
}

TEST(PlayLevels, TheSolversMovesWinASpreadOfLevels)
{
    int shunts = 0;
    std::size_t grandmas = 0;
    std::vector<int> numbers{FirstNumberWhere(NeedsAShunt), Player::NumberOf(HardestBoss())};
    for (const char* name : {"classic-58", "classic-140", "classic-333", "classic-1500", "classic-5200", "boss-40"}) {
        numbers.push_back(Player::NumberOf(name));
    }
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        shunts += Levels::Solve(Player::LevelAt(number))->Shunts;
        grandmas += Player::LevelAt(number).Grandmas.size();

        Driver game(Player::StartAt(number));
        Player::EnterLevel(game);
        const bool isBoss = game.State().at("level").at("boss");
        Player::ClearLot(game);
        game.Do(isBoss ? "until BossWinPanel" : "until WinPanel");
    }
    // These sums guard the choice of levels: without shunts and grandmas among them, the wins
    // would prove little.
    EXPECT_GE(shunts, 3);
    EXPECT_GE(grandmas, 3u);
}

}  // namespace
}  // namespace Velmora
