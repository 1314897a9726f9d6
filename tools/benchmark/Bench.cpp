/*
 * Starts games with the same screen size and sampling in a freshly emptied folder, and asks a
 * helper process, kept running as long as the Bench, for the time of the reference frame.
 */
#include "benchmark/Bench.h"

#include "platform/storage/Folders.h"

#include <fmt/format.h>

namespace Velmora::Benchmark {

using Platform::Folders;

Bench::Bench(int samples)
    : _samples(samples), _reference(Platform::ChildProcess::Start({Folders::Program() / "velmora-reference"}))
{
}

RemoteGame Bench::Launch(GameStart start) const
{
    const std::filesystem::path folder = Folders::Program() / "benchmark";
    std::filesystem::remove_all(folder);
    start.Settings["msaa"] = _samples;
    start.Arguments.insert(start.Arguments.end(), {"--size", fmt::format("{}x{}", ScreenWidth, ScreenHeight)});
    return RemoteGame(folder, std::move(start));
}

double Bench::ReferenceMs()
{
    constexpr int Frames = 60;
    constexpr std::chrono::minutes Patience{1};
    // A helper that did not start, a failed write and a minute without an answer all end in the
    // same exception.
    const bool isAsked = _reference && _reference->Write(fmt::format("{}\n", Frames));
    const std::optional<std::string> answer = isAsked ? _reference->ReadLine(Patience) : std::nullopt;
    if (!answer) {
        throw std::runtime_error("velmora-reference does not answer");
    }
    return nlohmann::json::parse(*answer);
}

nlohmann::json Time(RemoteGame& game, const std::function<void()>& play)
{
    // Only what runs between these two commands is counted, so launching and loading stay out of
    // the figures.
    game.Do("perf-begin");
    play();
    return game.Do("perf-end");
}

}  // namespace Velmora::Benchmark
