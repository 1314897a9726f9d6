/*
 * Steers a running game from level to level by reading its state as JSON and sending it taps and
 * swipes. Nearly every step rests on PlayUntil, which polls the state until a condition holds and
 * can tap away whatever stands in front. A level is won by entering it, having the solver plan
 * from the cars still in the lot, playing the moves one by one, and leaving the win panel. Level
 * numbers run through classic and boss levels together, and BossesBefore splits a number into the
 * two lists.
 */
#include "remote/Player.h"

#include "Script/Utils/Global/TextUtils.h"
#include "levels/solve/Solver.h"
#include "levels/solve/Walks.h"
#include "remote/BuiltInLevels.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Velmora::Player {

using nlohmann::json;

namespace {

// With waits of 0.05 or 0.25 between looks, the waits add up to 30 or 150 before PlayUntil gives
// up.
constexpr int MostLooks = 600;

/// How many boss levels come before that level number.
int BossesBefore(int number)
{
    const Levels::Package& package = BuiltInLevels();
    // Bosses stand at BossBegin and then after every BossInterval classic levels. Were these 5 and
    // 3, number 5 would give 3 / 4 = 0 and number 6 would give 4 / 4 = 1, so level 5 is the first
    // boss and level 9 the second. The maximum keeps early numbers from going below zero.
    return std::max(0, (number - package.BossBegin + package.BossInterval) / (package.BossInterval + 1));
}

/// Looks at the state again and again, taps the first of `buttons` that is there, and throws when the goal stays away.
json PlayUntil(RemoteGame& game, std::string_view goal, const std::function<bool(const json&)>& isReached,
               std::initializer_list<std::string_view> buttons = {})
{
    json state;
    for (int look = 0; look < MostLooks; ++look) {
        state = game.State();
        if (isReached(state)) {
            return state;
        }
        // The order of the buttons is their priority, since any_of stops at the first tap that
        // succeeds. Try is used because a button that is absent is no failure.
        std::ranges::any_of(buttons, [&](auto path) -> bool { return game.Try(fmt::format("tap {}", path)).at("ok"); });
        game.Do(buttons.size() == 0 ? "wait 0.05" : "wait 0.25");
    }
    throw std::runtime_error(fmt::format("waited in vain for {}: {}", goal, state.dump()));
}

/// Null once it has passed the exit.
json CarOf(const json& state, int index)
{
    for (const json& car : state.at("level").at("cars")) {
        if (car.at("index") == index) {
            return car;
        }
    }
    return nullptr;
}

}  // namespace

int NumberOf(std::string_view levelName)
{
    // Levels are matched by address, which works because LevelAt returns references into the same
    // static package. If none matched, at() would throw once the number ran past a list.
    const Puzzle* level = &BuiltInLevels().Level(levelName);
    int number = 0;
    while (&LevelAt(number) != level) {
        ++number;
    }
    return number;
}

const Puzzle& LevelAt(int number)
{
    const int bosses = BossesBefore(number);
    // A level is a boss when the count rises just after it. The count is then its index among the
    // bosses, and for a classic level the number less the count is the index.
    return BossesBefore(number + 1) > bosses ? BuiltInLevels().Bosses.at(bosses)
                                             : BuiltInLevels().Classics.at(number - bosses);
}

GameStart StartAt(int number)
{
    return {.SyncData = {{"lv", number}, {"classic", number - BossesBefore(number)}, {"boss", BossesBefore(number)}}};
}

void EnterLevel(RemoteGame& game)
{
    PlayUntil(game, "the level", [](const json& state) -> bool { return state.at("playable"); },
              {"AdOverlay/CloseBtn", "MaskChallengePanel/ContinueBtn", "LaterBtn", "STC_EntryPanel/SkipBtn"});
}

void Swipe(RemoteGame& game, int car, Orientation direction)
{
    game.Do(fmt::format("swipe {} {}", car, TextUtils::ToLower(NameOf(direction))));
}

void Play(RemoteGame& game, const Levels::Move& move)
{
    // PlayUntil returns at once when its goal holds, so the swipe follows the very state that was
    // judged, with no wait between them.
    PlayUntil(game, "a clear way", [&](const json& state) {
        const Puzzle& puzzle = LevelAt(state.at("level").at("number"));
        std::vector<IVec2> grandmas;
        for (const json& cell : state.at("level").at("grandmas")) {
            grandmas.push_back({cell[0], cell[1]});
        }
        // A grandma who has been run into is gone.
        return CarOf(state, move.Car).at("movable") &&
               (grandmas.empty() || Levels::IsSafeToStart(puzzle, move, grandmas));
    });
    Swipe(game, move.Car, move.Direction);
    PlayUntil(game, fmt::format("car {} to arrive", move.Car), [&](const json& state) -> bool {
        const json car = CarOf(state, move.Car);
        // A move with a target ends inside the lot, so the car must stand on that cell and be
        // movable again. Without one the car leaves, and may already be missing from the state.
        if (move.To) {
            return car.at("movable") && car.at("cell") == json{move.To->X, move.To->Y};
        }
        return car.is_null() || car.at("on_road");
    });
    // Its tail swings as it turns into the road, and a neighbour who pulls out at once would run into it.
    game.Do("wait 0.3");
}

std::vector<Levels::Move> Plan(RemoteGame& game)
{
    const json level = game.State().at("level");
    const Puzzle& puzzle = LevelAt(level.at("number"));
    Puzzle remaining = puzzle;
    remaining.Cars.clear();
    std::vector<int> indexes;
    for (const json& car : level.at("cars")) {
        // The solver numbers cars by their place in the reduced puzzle, so `indexes` keeps the
        // game's numbers. If car 1 of 0 to 3 is on the road, it holds 0, 2, 3, and the solver's
        // car 1 becomes car 2 below.
        if (!car.at("on_road")) {
            indexes.push_back(car.at("index"));
            remaining.Cars.emplace_back(puzzle.Cars.at(indexes.back())).Position = {car.at("cell")[0],
                                                                                    car.at("cell")[1]};
        }
    }

    std::vector<Levels::Move> moves = Levels::Solve(remaining).value().Moves;
    for (Levels::Move& move : moves) {
        move.Car = indexes[move.Car];
    }
    return moves;
}

void ClearLot(RemoteGame& game)
{
    // The plan is made once, and each move counts on the earlier ones having finished, which Play
    // waits for.
    for (const Levels::Move& move : Plan(game)) {
        Play(game, move);
    }
}

void LeaveWinPanel(RemoteGame& game)
{
    const json won = game.State().at("level").at("number");
    // The state may hold no level while the next one is being built, hence the check before its
    // number is read.
    PlayUntil(game, "the next level",
              [&](const json& state) { return state.contains("level") && state["level"]["number"] != won; },
              {"CloseBtn", "LaterBtn", "ClaimBtn", "ContinueBtn"});
}

void WinLevel(RemoteGame& game)
{
    EnterLevel(game);
    ClearLot(game);
    LeaveWinPanel(game);
}

void EnterCity(RemoteGame& game)
{
    EnterLevel(game);
    game.Tap("Hud/BuildBtn");
    // Waiting for the panel to appear comes first, since waiting only for its absence could
    // succeed before it had opened.
    game.Do("until SwitchCityScenePanel");
    game.Do("until-gone SwitchCityScenePanel");
}

}  // namespace Velmora::Player
