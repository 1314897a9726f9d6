/*
 * Times how long the longest frame gets while screens open, and how long a new player waits for
 * the first level. A Tour owns one running game, and its steps depend on order: each starts on the
 * screen where the one before ended. Steps made through Open, Tap or Return print a row, while
 * those made directly on Game() only move the game along, untimed.
 */
#include "benchmark/Sections.h"
#include "benchmark/Scenarios.h"
#include "benchmark/Table.h"
#include "remote/Player.h"

#include <fmt/format.h>

namespace Velmora::Benchmark {
namespace {

/// One game's way through a number of screens, with a row for each.
class Tour {
public:
    // The table is kept by reference and must outlive the tour; the game is the tour's own.
    Tour(const Table& table, const Bench& bench, GameStart start) : _table(table), _game(bench.Launch(std::move(start)))
    {
    }

    RemoteGame& Game() { return _game; }

    void Open(std::string_view label, const std::function<void(RemoteGame&)>& open)
    {
        // The wait is timed too, so that a slow frame shortly after the opening still counts.
        const nlohmann::json cost = Time(_game, [&] {
            open(_game);
            _game.Do("wait 0.75");
        });
        // Each maximum is taken separately, so the update and draw shown may come from different
        // frames and need not add up to the first figure.
        _table.Row(label, {Figure(cost["frame_ms"]["max"], 1), Figure(cost["update_ms"]["max"], 1),
                           Figure(cost["draw_ms"]["max"], 1), Figure(_game.PeakMegabytes())});
    }

    void Tap(std::string_view label, const std::string& button)
    {
        Open(label, [&](RemoteGame& game) { game.Tap(button); });
    }

    /// For a button that leads back to the lot.
    void Return(std::string_view label, const std::string& button)
    {
        // The way back into the level is part of the timed step, and leaves the game in the lot
        // for the next one.
        Open(label, [&](RemoteGame& game) {
            game.Tap(button);
            Player::EnterLevel(game);
        });
    }

private:
    const Table& _table;
    RemoteGame _game;
};

void TourLevels(Tour tour)
{
    // Clearing the lot stays outside the timing; the next step then waits for the panel that the
    // win brings up.
    tour.Open("the level before the boss", Player::EnterLevel);
    Player::ClearLot(tour.Game());
    tour.Open("win panel", [](RemoteGame& game) { game.Do("until WinPanel 20"); });
    tour.Open("the largest boss", [](RemoteGame& game) {
        Player::LeaveWinPanel(game);
        Player::EnterLevel(game);
    });
    Player::ClearLot(tour.Game());
    tour.Open("boss's win panel", [](RemoteGame& game) { game.Do("until BossWinPanel 20"); });
}

void OpenLastPlot(RemoteGame& game)
{
    const nlohmann::json state = game.State();
    // Every building at level 1 is tapped, at the screen position from a state read once before
    // the first tap. If none is at that level, nothing is tapped and the wait below has no card to
    // find.
    for (const nlohmann::json& building : state.at("buildings")) {
        if (building.at("level") == 1) {
            game.TapAt(building.at("screen"));
        }
    }
    game.Do("until UpgradePanel");
}

void TourScreens(Tour tour)
{
    tour.Open("invitation to the mini-game", [](RemoteGame& game) { game.Do("until STC_EntryPanel/ContinueBtn"); });
    tour.Open("mini-game", EnterMiniGame);
    tour.Open("its fight", PunchCar);
    tour.Open("its win panel", [](RemoteGame& game) { game.Do("until STC_WinPanel/ClaimBtn 20"); });
    tour.Return("back from the mini-game", "STC_WinPanel/ClaimBtn");

    tour.Tap("settings", "SettingBtn");
    tour.Tap("list of languages", "Languagebtn");
    tour.Game().Tap("LanguagePanel/CloseBtn");
    tour.Game().Tap("SettingPanel/BackBtn");

    tour.Tap("shop", "Hud/SkinBtn");
    tour.Open("its other tabs", [](RemoteGame& game) {
        for (const char* tab : {"Exhaust", "Theme", "Guard"}) {
            game.Tap(fmt::format("SkinPanel/{}Btn", tab));
            game.Do("wait 0.25");
        }
    });
    tour.Game().Tap("SkinPanel/BackBtn");

    tour.Open("city", Player::EnterCity);
    tour.Open("a building's card", OpenLastPlot);
    tour.Game().Tap("UpgradePanel/CloseBtn");
    tour.Tap("list of cities", "SceneListBtn");
    tour.Game().Tap("ScenePanel/BackBtn");
    tour.Return("back from the city", "ExitBtn");
}

}  // namespace

void MeasureStart(Bench& bench)
{
    using Seconds = std::chrono::duration<double>;
    const Table table("From the start to the first playable level, in s (aim: 3.5)", {"launch", "frames", "in all"});
    // The clock starts before the launch and is read again as the first act of the timed play, so
    // all that comes before that play counts as launch.
    const auto start = std::chrono::steady_clock::now();
    RemoteGame game = bench.Launch({});
    Seconds launch{};
    const nlohmann::json cost = Time(game, [&] {
        launch = std::chrono::steady_clock::now() - start;
        game.Do("until-playable");
    });
    // Converts ms to seconds: 1500 ms of paced frames after a launch of 1.2 s make 2.70 in all.
    const Seconds frames = std::chrono::duration<double, std::milli>(cost["paced_ms"].get<double>());
    table.Row("a new player, offline",
              {Figure(launch.count(), 2), Figure(frames.count(), 2), Figure((launch + frames).count(), 2)});
}

void MeasureOpenings(Bench& bench)
{
    constexpr int Level = 21;
    const Table table(fmt::format("The longest frame while something opens, in ms (aims: 100, and a peak of {:.0f} MB)",
                                  2 * bench.ReferenceMegabytes()),
                      {"frame", "update", "draw", "peak MB"});
    // Starts one level below the largest boss, so that leaving the first win panel leads to that
    // boss.
    TourLevels({table, bench, Veteran(LargestBoss() - 1)});
    TourScreens({table, bench, InvitedVeteran(Level)});

    GameStart japanese = Veteran(Level);
    japanese.Preferences["selected-locale"] = "ja";
    Tour tour(table, bench, japanese);
    tour.Open("a level in Japanese", Player::EnterLevel);
    tour.Tap("settings in Japanese", "SettingBtn");
}

}  // namespace Velmora::Benchmark
