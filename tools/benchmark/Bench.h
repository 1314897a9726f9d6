// What every section of the benchmark works with: games under the same conditions, and the reference frame.
#pragma once

#include "platform/system/ChildProcess.h"
#include "remote/RemoteGame.h"

#include <functional>

namespace Velmora::Benchmark {

class Bench {
public:
    static constexpr int ScreenWidth = 540;
    static constexpr int ScreenHeight = 960;

    explicit Bench(int samples);

    /// All games use one folder beside the program, so only one may run at a time. The last one's log stays there.
    RemoteGame Launch(GameStart start) const;

    /// Drawn anew at every call, since a machine's speed drifts.
    double ReferenceMs();
    /// Of the process that draws nothing but the reference frame.
    double ReferenceMegabytes() const { return _reference->PeakMegabytes(); }

private:
    int _samples;
    std::unique_ptr<Platform::ChildProcess> _reference;
};

/// Draws and times the frames that `play` runs. Gives the driver's answer to `perf-end`.
nlohmann::json Time(RemoteGame& game, const std::function<void()>& play);

}  // namespace Velmora::Benchmark
