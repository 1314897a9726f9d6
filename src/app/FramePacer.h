// Holds the game to 60 frames a second on a display that could show more, because some animations count frames.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

namespace Velmora {

class FramePacer {
public:
    static constexpr int FramesPerSecond = 60;

    void WaitForNextFrame()
    {
        // Deadlines follow one another, so that oversleeping does not add up; but lost time is not raced after.
        _deadline = std::max(_deadline + Period, Clock::now());
        std::this_thread::sleep_until(_deadline);
    }

private:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration Period = Clock::duration(std::chrono::seconds(1)) / FramesPerSecond;

    Clock::time_point _deadline = Clock::now();
};

}  // namespace Velmora
