// The time as the game sees it. All of it comes from `Platform::Clock`.
#pragma once

#include "platform/base/Service.h"

#include <cstdint>

namespace Velmora {

namespace Time {

/// Seconds in one physics step.
inline constexpr float Step = 0.02f;

/// Game seconds that this frame covers.
float Delta();
/// Game seconds since the start.
float Now();
/// Seconds that this frame covers, even while game time is held.
float RealDelta();
/// Seconds since the start, whatever game time does.
float RealTime();
/// Whole seconds since the Unix epoch.
std::int64_t UnixSeconds();
std::int64_t FrameCount();

/// Game seconds per real second; 0 holds game time still.
float Scale();
void SetScale(float scale);

}  // namespace Time

/// Cuts the platform's clock into frames and physics steps.
class FrameClock final : public Service<FrameClock> {
public:
    FrameClock();

    void BeginFrame();
    /// Takes one physics step out of the time that has built up, if there is enough.
    bool TakeStep();
    /// How far the present lies between the last physics step and the next, from 0 to 1.
    float StepFraction() const;

    double GameTime() const { return _gameTime; }
    float RealDelta() const { return _realDelta; }
    float Delta() const { return _delta; }
    std::int64_t FrameCount() const { return _frameCount; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

private:
    /// After a stall the game slows down rather than leaps.
    static constexpr double LongestFrame = 0.1;

    double _lastReading;
    double _gameTime = 0;
    double _unstepped = 0;
    float _realDelta = 0;
    float _delta = 0;
    float _scale = 1;
    std::int64_t _frameCount = 0;
};

}  // namespace Velmora
