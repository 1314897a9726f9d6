// The bricks of signal processing that voices and effects are built from.
#pragma once

#include "engine/audio/Sound.h"

#include <cstdint>
#include <vector>

namespace Velmora::Content {

using Wave = std::vector<float>;

inline constexpr float SampleRate = Sound::SampleRate;

inline std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(seconds * SampleRate + 0.5f);
}

/// The sine of a phase that is counted in cycles.
float SineOf(double cycles);

/// White noise that is the same for the same seed, on any machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 0x9e3779b1u | 1u) {}

    /// From -1 to 1.
    float Next();

private:
    std::uint32_t _state;
};

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    enum class Pass { Low, Band, High };

    static constexpr float Neutral = 0.707f;  ///< The resonance that adds no peak.

    explicit Filter(Pass pass) : _pass(pass) {}

    float Next(float input, float hertz, float resonance = Neutral);

private:
    Pass _pass;
    float _band = 0;
    float _low = 0;
};

/// The root mean square of the loudest stretch of this length.
float LoudestStretch(const Wave& wave, float seconds);

/// How loud a wave seems from a small loudspeaker, in decibels below full scale.
float Loudness(const Wave& wave);

void Amplify(Wave& wave, float factor);

/// Adds `wave` at `offset`, making `into` longer if need be.
void MixInto(Wave& into, const Wave& wave, std::size_t offset, float gain);

}  // namespace Velmora::Content
