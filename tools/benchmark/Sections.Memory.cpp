#include "benchmark/Sections.h"
#include "benchmark/Table.h"
#include "remote/Player.h"

#include <fmt/format.h>

namespace Velmora::Benchmark {

void MeasureMemory(Bench& bench)
{
    // Five classic levels and a boss make a round, so that the rows are of like levels.
    constexpr int Round = 6;
    constexpr int FirstLevel = 601;
    constexpr int Levels = 8 * Round;

    const Table table("Level after level (aims: flat, and a peak of 2 x the reference's)",
                      {"cars", "MB", "peak MB", "peak/ref", "nodes", "tweens", "routines"});
    RemoteGame game = bench.Launch(Player::StartAt(FirstLevel));
    // Drawing every frame would take many minutes. A few of each screen take all its pictures to the graphics driver.
    const auto glance = [&] { return game.Do("perf 0.05"); };
    for (int won = 0; won <= Levels; ++won) {
        Player::EnterLevel(game);
        game.Do("wait 2");
        const double megabytes = glance()["rss_mb"];
        if (won % Round == 0) {
            const nlohmann::json state = game.State();
            const nlohmann::json& live = state["live"];
            const double peak = game.PeakMegabytes();
            table.Row(fmt::format("after {} levels", won),
                      {std::to_string(state["level"]["cars"].size()), Figure(megabytes, 1), Figure(peak, 1),
                       Figure(peak / bench.ReferenceMegabytes(), 2, " x"), Figure(live["nodes"]),
                       Figure(live["tweens"]), Figure(live["routines"])});
        }
        Player::ClearLot(game);
        glance();
        game.Do("wait 6");
        glance();
        Player::LeaveWinPanel(game);
    }
}

}  // namespace Velmora::Benchmark
