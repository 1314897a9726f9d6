// Screenshots and benchmarks: the only commands that draw.
#include "app/FramePacer.h"
#include "drive/Commands.h"
#include "platform/storage/Files.h"
#include "platform/system/Device.h"

#include <fmt/format.h>

#include <numeric>

namespace Velmora::Drive {
namespace {

using FrameCost = Session::FrameCost;

void Shot(Session& session, Arguments& arguments, Answer&)
{
    // Rest leaves nothing behind, so a name with blanks works and End is not needed.
    const std::string file = arguments.Rest("FILE");
    if (const std::error_code error = Platform::Files::Write(file, session.Draw().ReadPixels().EncodePng())) {
        throw Failure(fmt::format("{}: {}", file, error.message()));
    }
    // Unlike a save, a screenshot is for showing.
    using enum std::filesystem::perms;
    // Adds to the permissions the file has. This overload throws on failure, which Execute turns
    // into an error answer.
    permissions(std::filesystem::path(file), group_read | others_read, std::filesystem::perm_options::add);
}

// Needs at least one frame, since the mean divides by the count and the maximum reads the last
// sample. PerfEnd makes sure of that.
Answer Summarise(const std::vector<FrameCost>& frames, const std::function<double(const FrameCost&)>& timeOf)
{
    constexpr double Percentile = 0.99;
    std::vector<double> samples;
    std::ranges::transform(frames, std::back_inserter(samples), timeOf);
    // The percentile and the maximum are read by position. With 250 samples, 247.5 rounds up to
    // 248, which is index 247, the third largest. Below 100 samples the percentile is the maximum.
    std::ranges::sort(samples);
    const auto count = static_cast<double>(samples.size());
    return {{"mean", Rounded(std::accumulate(samples.begin(), samples.end(), 0.0) / count)},
            {"p99", Rounded(samples[static_cast<std::size_t>(std::ceil(count * Percentile)) - 1])},
            {"max", Rounded(samples.back())}};
}

void PerfBegin(Session& session, Arguments& arguments, Answer&)
{
    arguments.End();
    // Beginning again would discard the frames timed so far.
    if (session.IsTiming()) {
        throw Failure("frames are being timed already");
    }
    session.BeginTiming();
}

void PerfEnd(Session& session, Arguments& arguments, Answer& answer)
{
    arguments.End();
    // EndTiming throws when no timing is on, so this asks first. Both cases then end in the same
    // message.
    const std::vector<FrameCost> frames = session.IsTiming() ? session.EndTiming() : std::vector<FrameCost>();
    if (frames.empty()) {
        throw Failure("no frame has been timed");
    }

    const auto wholeOf = [](const FrameCost& frame) { return frame.UpdateMs + frame.DrawMs; };
    constexpr double FramePeriodMs = 1000.0 / FramePacer::FramesPerSecond;
    RenderStats most;
    double pacedMs = 0;
    for (const FrameCost& frame : frames) {
        // The two maxima are kept apart and may come from different frames.
        most.DrawCalls = std::max(most.DrawCalls, frame.Drawn.DrawCalls);
        most.Triangles = std::max(most.Triangles, frame.Drawn.Triangles);
        // A fast frame still counts as a whole period: if that were 10 ms, frames of 4 and 15 ms
        // would add up to 25.
        pacedMs += std::max(wholeOf(frame), FramePeriodMs);
    }
    answer["frames"] = frames.size();
    answer["update_ms"] = Summarise(frames, &FrameCost::UpdateMs);
    answer["draw_ms"] = Summarise(frames, &FrameCost::DrawMs);
    answer["frame_ms"] = Summarise(frames, wholeOf);
    answer["paced_ms"] = Rounded(pacedMs);
    answer["draw_calls"] = most.DrawCalls;
    answer["triangles"] = most.Triangles;
    answer["rss_mb"] = Rounded(Platform::Device::ResidentMegabytes());
}

void Perf(Session& session, Arguments& arguments, Answer& answer)
{
    // Even 0 seconds gives one frame, so that there is something to summarise.
    const int frames = std::max(1, Session::FramesIn(arguments.Seconds()));
    // The seconds must be read by now, because PerfBegin calls End. If timing is already on, it
    // throws, and that timing goes on undisturbed.
    PerfBegin(session, arguments, answer);
    for (int frame = 0; frame < frames; ++frame) {
        // Frames after a quit are not recorded, so the answer's count can be lower than asked.
        session.RunFrame();
    }
    PerfEnd(session, arguments, answer);
}

const Registration drawingCommands[]{{"shot", Shot}, {"perf", Perf}, {"perf-begin", PerfBegin}, {"perf-end", PerfEnd}};

}  // namespace
}  // namespace Velmora::Drive
