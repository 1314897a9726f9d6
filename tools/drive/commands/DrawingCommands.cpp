// Screenshots and benchmarks: the only commands that draw.
#include "drive/Commands.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"

#include <fmt/format.h>

#include <numeric>

namespace Velmora::Drive {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

void Shot(Session& session, Arguments& arguments, Answer&)
{
    const std::string file = arguments.Rest("FILE");
    if (const std::error_code error = Platform::Files::Write(file, session.Draw().ReadPixels().EncodePng())) {
        throw Failure(fmt::format("{}: {}", file, error.message()));
    }
    // Unlike a save, a screenshot is for showing.
    using enum std::filesystem::perms;
    permissions(std::filesystem::path(file), group_read | others_read, std::filesystem::perm_options::add);
}

Answer Summarise(std::vector<double> samples)
{
    constexpr double Percentile = 0.99;
    std::ranges::sort(samples);
    const auto count = static_cast<double>(samples.size());
    return {{"mean", Rounded(std::accumulate(samples.begin(), samples.end(), 0.0) / count)},
            {"p99", Rounded(samples[static_cast<std::size_t>(std::ceil(count * Percentile)) - 1])},
            {"max", Rounded(samples.back())}};
}

void Perf(Session& session, Arguments& arguments, Answer& answer)
{
    const int frames = std::max(1, Session::FramesIn(arguments.Seconds()));
    arguments.End();

    // A game in a window would have compiled its shaders and uploaded what is on the screen long before.
    session.Draw();
    Renderer::Get().WarmUp();
    const Renderer& renderer = session.Draw();

    std::vector<double> updates;
    std::vector<double> draws;
    RenderStats most;
    for (int frame = 0; frame < frames; ++frame) {
        updates.push_back(Milliseconds(session.RunFrame()).count());
        const auto start = std::chrono::steady_clock::now();
        session.Draw();
        draws.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        most.DrawCalls = std::max(most.DrawCalls, renderer.Stats().DrawCalls);
        most.Triangles = std::max(most.Triangles, renderer.Stats().Triangles);
    }

    answer["frames"] = frames;
    answer["update_ms"] = Summarise(std::move(updates));
    answer["draw_ms"] = Summarise(std::move(draws));
    answer["draw_calls"] = most.DrawCalls;
    answer["triangles"] = most.Triangles;
    answer["rss_mb"] = Rounded(Platform::Device::ResidentMegabytes());
}

const Registration drawingCommands[]{{"shot", Shot}, {"perf", Perf}};

}  // namespace
}  // namespace Velmora::Drive
