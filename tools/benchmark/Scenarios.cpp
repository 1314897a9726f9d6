/*
 * Builds the starting states and the stretches of play that the benchmark times. The first
 * functions choose a level and fill in a save before a game is launched, and the others drive a
 * running game through its commands. PunchCar relies on EnterMiniGame having brought up the button
 * that it taps.
 */
#include "benchmark/Scenarios.h"

#include "benchmark/Bench.h"
#include "levels/solve/Walks.h"
#include "remote/BuiltInLevels.h"
#include "remote/Player.h"

#include <fmt/format.h>

#include <numbers>
#include <ranges>

namespace Velmora::Benchmark {

int LargestBoss()
{
    const std::vector<Puzzle>& bosses = BuiltInLevels().Bosses;
    // Bosses with equally many cars are ranked by the area of their lot, and the first wins if
    // that is equal too.
    const auto largest = std::ranges::max_element(
        bosses, {}, [](const Puzzle& boss) { return std::pair(boss.Cars.size(), boss.Width * boss.Height); });
    return Player::NumberOf(Levels::LevelName(true, static_cast<int>(largest - bosses.begin())));
}

GameStart Veteran(int level)
{
    GameStart start = Player::StartAt(level);
    start.SyncData.update({{"coins", 5000}, {"gems", 500}, {"building", {{"city", 5}, {"lvs", "3,3,3,3,3,3,1"}}}});
    return start;
}

GameStart InvitedVeteran(int level)
{
    constexpr int LevelsSinceLastInvitation = 1000;
    GameStart start = Veteran(level);
    start.Preferences["lastSTCInterval"] = LevelsSinceLastInvitation;
    return start;
}

void PlaySomeMoves(RemoteGame& game)
{
    constexpr int MostMoves = 8;
    const std::vector<Levels::Move> moves = Player::Plan(game);
    // The last move is left out so that the level is not finished: a plan of 5 moves plays 4, and
    // one of 20 plays 8.
    for (const Levels::Move& move : moves | std::views::take(std::min<int>(MostMoves, std::ssize(moves) - 1))) {
        Player::Play(game, move);
    }
}

void RushOut(RemoteGame& game)
{
    const Puzzle& puzzle = Player::LevelAt(game.State().at("level").at("number"));
    // Built from the level as it starts and not updated by the swipes. Cars that are freed only by
    // others leaving are therefore not swiped.
    const Levels::Lot lot(puzzle);
    for (const int car : lot.Parked()) {
        const std::optional<Levels::Move> exit = lot.FindExit(car);
        const auto isInTheWay = [&](const GrandmaData& grandma) { return Levels::Crosses(puzzle, *exit, grandma); };
        // The exit has to be tested first, since isInTheWay dereferences it.
        if (exit && std::ranges::none_of(puzzle.Grandmas, isInTheWay)) {
            Player::Swipe(game, car, exit->Direction);
        }
    }
    game.Do("wait 2");
}

void DragAround(RemoteGame& game)
{
    constexpr int FramesPerCircle = 90;
    constexpr int Frames = 2 * FramesPerCircle;
    constexpr double Radius = Bench::ScreenWidth / 3.0;
    // Two circles of 180 pixels around the centre. The finger goes down at x 450, y 480 and is
    // lifted there again at frame 180.
    for (int frame = 0; frame <= Frames; ++frame) {
        const double angle = 2 * std::numbers::pi * frame / FramesPerCircle;
        const std::string_view action = frame == 0 ? "down" : frame == Frames ? "up" : "move";
        game.Do(fmt::format("touch 0 {} {:.0f} {:.0f}", action, Bench::ScreenWidth / 2 + Radius * std::cos(angle),
                            Bench::ScreenHeight / 2 + Radius * std::sin(angle)));
    }
}

void EnterMiniGame(RemoteGame& game)
{
    game.Tap("STC_EntryPanel/ContinueBtn");
    game.Do("until HitButton");
}

void PunchCar(RemoteGame& game)
{
    while (game.Try("tap HitButton").at("ok")) {
        game.Do("wait 0.15");
    }
}

}  // namespace Velmora::Benchmark
