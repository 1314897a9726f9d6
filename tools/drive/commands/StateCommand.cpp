// What the engine can say about the game. The game's own folders add the rest through their reporters.
#include "drive/Commands.h"
#include "engine/anim/TweenRunner.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace Velmora::Drive {
namespace {

void State(Session& session, Arguments& arguments, Answer& answer)
{
    arguments.End();
    answer["time"] = Rounded(Platform::Clock::Get().Elapsed());
    answer["scene"] = World::Get().ActiveScene().Name();
    RunStateReporters(answer);
    answer["live"] = {{"nodes", World::Get().NodeCount()},
                      {"tweens", TweenRunner::Get().LiveCount()},
                      {"routines", RoutineRunner::Get().LiveCount()}};
    answer["opened_urls"] = session.Urls().Opened();
    answer["errors"] = session.TakeErrors();
}

const Registration state("state", State);

}  // namespace
}  // namespace Velmora::Drive
