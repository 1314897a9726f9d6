/*
 * Cuts the platform clock's running time into frames and fixed steps. BeginFrame adds scaled time
 * both to game time and to a balance that TakeStep draws on. The Time functions read the
 * FrameClock, save RealTime and UnixSeconds, which ask the platform directly.
 */
#include "engine/base/Time.h"

#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

FrameClock::FrameClock() : _lastReading(Platform::Clock::Get().Elapsed()) {}

void FrameClock::BeginFrame()
{
    const double reading = Platform::Clock::Get().Elapsed();
    // A stall of 3 seconds counts as 0.1; the rest is dropped, since the next frame measures from
    // this reading.
    const double passed = std::min(reading - _lastReading, LongestFrame);
    _lastReading = reading;
    _realDelta = static_cast<float>(passed);
    _delta = _realDelta * _scale;
    _gameTime += _delta;
    _unstepped += _delta;
    ++_frameCount;
}

bool FrameClock::TakeStep()
{
    if (_unstepped < Time::Step) {
        return false;
    }
    _unstepped -= Time::Step;
    return true;
}

float FrameClock::StepFraction() const
{
    // Below 1 only once TakeStep has returned false: 0.05 built up gives two steps and leaves
    // 0.01, a fraction of 0.5.
    return static_cast<float>(_unstepped / Time::Step);
}

float Time::Delta()
{
    return FrameClock::Get().Delta();
}

float Time::Now()
{
    return static_cast<float>(FrameClock::Get().GameTime());
}

float Time::RealDelta()
{
    return FrameClock::Get().RealDelta();
}

float Time::RealTime()
{
    return static_cast<float>(Platform::Clock::Get().Elapsed());
}

std::int64_t Time::UnixSeconds()
{
    return static_cast<std::int64_t>(std::floor(Platform::Clock::Get().UnixTime()));
}

std::int64_t Time::FrameCount()
{
    return FrameClock::Get().FrameCount();
}

float Time::Scale()
{
    return FrameClock::Get().Scale();
}

void Time::SetScale(float scale)
{
    FrameClock::Get().SetScale(scale);
}

}  // namespace Velmora
