/*
 * Moves runs on by working out each track's state from the total time since its start, not from
 * frame steps. A run hands its time to its track, which shows its own progress and passes its loop
 * time down to its steps. Callbacks may kill, restart or play tweens midway, so kills only set a
 * flag and Advance removes dead runs after its loop.
 */
#include "engine/anim/TweenRunner.h"

#include "engine/base/Time.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <limits>

namespace Velmora {
namespace {

/// Keeps rounding from adding a frame to a tween that is a whole number of frames long.
constexpr double Tolerance = 1e-5;

}  // namespace

float TweenTrack::EndTime() const
{
    return LoopCount == Tween::Forever ? std::numeric_limits<float>::infinity()
                                       : Delay + Duration * static_cast<float>(LoopCount);
}

void TweenTrack::AdvanceTo(double time, const TweenRun& run)
{
    const auto mayGoOn = [&] { return !run.IsKilled && run.Track.Target.IsAlive() && Target.IsAlive(); };
    // Passes through each loop that time has covered: with Duration 1, three loops and time 2.5,
    // two loops end and the third shows 0.5 before easing.
    while (!IsFinished() && time + Tolerance >= Delay && mayGoOn()) {
        // The test for zero matters when Duration is infinite, since infinity times 0 is not a
        // number.
        const double loopTime = time - Delay - (LoopsDone > 0 ? double{Duration} * LoopsDone : 0);
        const bool endsLoop = loopTime + Tolerance >= Duration;

        if (Begin) {
            // Begin is used up here, so later loops and restarts keep the first start value.
            Show = std::exchange(Begin, nullptr)();
        }
        if (Show) {
            const float progress = endsLoop ? 1 : static_cast<float>(loopTime / Duration);
            const bool isBackwards = LoopKind == Loop::BackAndForth && LoopsDone % 2 == 1;
            Show(Evaluate(Curve, isBackwards ? 1 - progress : progress));
        }
        for (TweenTrack& step : Steps) {
            // At the end of a loop each step is taken to its own end, so rounding cannot leave one
            // short.
            step.AdvanceTo(endsLoop ? std::max(Duration, step.EndTime()) : loopTime, run);
        }
        if (!endsLoop || !mayGoOn() || IsFinished()) {
            return;
        }

        // Counted before Completed runs, so the callback already finds the track finished.
        if (++LoopsDone == LoopCount) {
            if (Completed) {
                Completed();
            }
            return;
        }
        // Backwards, so the earliest step has the last word: after moves from 0 to 1 and 1 to 2,
        // rewinding shows 1, then 0.
        std::for_each(Steps.rbegin(), Steps.rend(), [](TweenTrack& step) { step.Rewind(); });
        // A track of no length does one loop per call, as an endless one would never leave this
        // loop.
        if (Duration <= 0) {
            return;
        }
    }
}

void TweenTrack::Rewind()
{
    LoopsDone = 0;
    std::for_each(Steps.rbegin(), Steps.rend(), [](TweenTrack& step) { step.Rewind(); });
    if (Show && Target.IsAlive()) {
        Show(0);
    }
}

TweenHandle TweenRunner::Play(TweenTrack track)
{
    return TweenHandle(_runs.emplace_back(std::make_shared<TweenRun>(TweenRun{std::move(track)})));
}

void TweenRunner::Advance()
{
    // What a callback plays begins in the next frame.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        // The run lives on the heap, so this reference holds when a callback's Play makes _runs
        // grow.
        TweenRun& run = *_runs[i];
        if (run.IsPaused || !run.IsAlive()) {
            continue;
        }
        run.Time += run.Track.IsRealTime ? Time::RealDelta() : Time::Delta();
        try {
            run.Track.AdvanceTo(run.Time, run);
        } catch (const std::exception& error) {
            Log::Error("A tween failed: {}", error.what());
            run.IsKilled = true;
        }
    }
    std::erase_if(_runs, [](const auto& run) { return !run->IsAlive(); });
}

void TweenRunner::Kill(ObjectId target)
{
    for (const auto& run : _runs) {
        // Compares the outer track only; a sequence with another owner goes on, even if a step has
        // this target.
        run->IsKilled |= run->Track.Target == target;
    }
}

void TweenRunner::KillAll()
{
    for (const auto& run : _runs) {
        run->IsKilled = true;
    }
}

int TweenRunner::LiveCount() const
{
    return static_cast<int>(std::ranges::count_if(_runs, &TweenRun::IsAlive));
}

}  // namespace Velmora
