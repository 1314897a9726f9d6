/*
 * Measures elapsed time on the steady clock, which setting the system's date does not disturb, and
 * Unix time on the system clock.
 */
#include "platform/base/Clock.h"

#include <random>

namespace Velmora::Platform {

// A given seed is used even if it is 0.
SystemClock::SystemClock(std::optional<std::uint64_t> seed) : _seed(seed ? *seed : std::random_device{}()) {}

double SystemClock::Elapsed() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

double SystemClock::UnixTime() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Velmora::Platform
