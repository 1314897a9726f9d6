// The one source of time and chance. Replacing it makes a run repeat exactly.
#pragma once

#include "platform/base/Service.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace Velmora::Platform {

class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never goes back.
    virtual double Elapsed() const = 0;
    /// Seconds since the Unix epoch.
    virtual double UnixTime() const = 0;
    /// What the game's random generator starts from.
    virtual std::uint64_t Seed() const = 0;
};

/// The machine's own clocks.
class SystemClock final : public Clock {
public:
    explicit SystemClock(std::optional<std::uint64_t> seed = std::nullopt);

    double Elapsed() const override;
    double UnixTime() const override;
    std::uint64_t Seed() const override { return _seed; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::uint64_t _seed;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    VirtualClock(double unixStart, std::uint64_t seed) : _unixStart(unixStart), _seed(seed) {}

    void Advance(double seconds) { _elapsed += seconds; }

    double Elapsed() const override { return _elapsed; }
    double UnixTime() const override { return _unixStart + _elapsed; }
    std::uint64_t Seed() const override { return _seed; }

private:
    double _unixStart;
    double _elapsed = 0;
    std::uint64_t _seed;
};

}  // namespace Velmora::Platform
