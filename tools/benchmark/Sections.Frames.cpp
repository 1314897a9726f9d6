/*
 * Launches veteran games, brings each to a scene, lets it settle, and only then times a stretch of
 * play for a table row. MeasureFrames sets the cost against the reference frame, while MeasureCars
 * divides the update's mean by the cars in the level.
 */
#include "benchmark/Sections.h"
#include "benchmark/Scenarios.h"
#include "benchmark/Table.h"
#include "remote/Player.h"

#include <fmt/format.h>

namespace Velmora::Benchmark {
namespace {

constexpr int OrdinaryLevel = 21;

void Settle(RemoteGame& game)
{
    game.Do("wait 2");
}

void EnterAndSettle(RemoteGame& game)
{
    Player::EnterLevel(game);
    Settle(game);
}

}  // namespace

void MeasureFrames(Bench& bench)
{
    const Table table("A frame, in ms (aims: 2 x the reference, the update 5% of it, 200 draw calls)",
                      {"update", "draw", "p99", "reference", "frame/ref", "update/ref", "calls", "triangles"});
    const auto row = [&](std::string_view label, RemoteGame& game, void (*play)(RemoteGame&)) {
        // The reference is taken on both sides of the play and averaged, so that a drift in the
        // machine's speed weighs on both. With 2.0 ms before and 3.0 after it is 2.5; an update of
        // 0.5 and a draw of 4.5 then give 2.00 x and 20.0%.
        const double before = bench.ReferenceMs();
        const nlohmann::json cost = Time(game, [&] { play(game); });
        const double reference = (before + bench.ReferenceMs()) / 2;
        const double update = cost["update_ms"]["mean"];
        const double draw = cost["draw_ms"]["mean"];
        table.Row(label, {Figure(update, 3), Figure(draw, 2), Figure(cost["frame_ms"]["p99"], 1), Figure(reference, 2),
                          Figure((update + draw) / reference, 2, " x"), Figure(100 * update / reference, 1, "%"),
                          Figure(cost["draw_calls"]), Figure(cost["triangles"])});
    };

    const int boss = LargestBoss();
    for (const auto& [how, play] : {std::pair("one by one", &PlaySomeMoves), {"all at once", &RushOut}}) {
        // Each way of playing gets its own launch, because the moves change the lot.
        RemoteGame game = bench.Launch(Veteran(boss));
        EnterAndSettle(game);
        row(fmt::format("boss of {} cars, {}", Player::LevelAt(boss).Cars.size(), how), game, play);
    }
    {
        RemoteGame game = bench.Launch(Veteran(OrdinaryLevel));
        Player::EnterCity(game);
        Settle(game);
        row("city, at rest", game, Settle);
        row("city, dragged", game, DragAround);
    }
    RemoteGame game = bench.Launch(InvitedVeteran(OrdinaryLevel));
    EnterMiniGame(game);
    Settle(game);
    row("mini-game, at rest", game, Settle);
    // Comes after the row at rest, since both share one game and the fight changes it.
    row("mini-game, the whole fight", game, PunchCar);
}

void MeasureCars(Bench& bench)
{
    const Table table("The update while cars leave one by one (aim: it grows no faster than their number)",
                      {"cars", "update ms", "us a car"});
    for (const int level : {Player::NumberOf("classic-4"), Player::NumberOf("classic-22"),
                            Player::NumberOf("classic-333"), Player::NumberOf("boss-40"), LargestBoss()}) {
        RemoteGame game = bench.Launch(Veteran(level));
        EnterAndSettle(game);
        const double update = Time(game, [&] { PlaySomeMoves(game); })["update_ms"]["mean"];
        const auto cars = static_cast<double>(Player::LevelAt(level).Cars.size());
        // The factor turns ms into us: 0.6 ms over 40 cars is 15.0 us a car.
        table.Row(fmt::format("level {}", level), {Figure(cars), Figure(update, 3), Figure(1000 * update / cars, 1)});
    }
}

}  // namespace Velmora::Benchmark
