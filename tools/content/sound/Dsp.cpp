/*
 * Makes, filters, measures and mixes waves, sample by sample. Oscillators and filters return one
 * value per call, and noise and filters carry their state from one call to the next, so each
 * signal needs its own object and its samples in order. The loudness measure is built from two
 * such filters and a sliding window.
 */
#include "content/sound/Dsp.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Content {

float SineOf(double cycles)
{
    // Whole cycles are dropped while the phase is still a double, so a large phase loses no
    // precision as a float.
    return std::sin(2 * Pi * static_cast<float>(cycles - std::floor(cycles)));
}

float Noise::Next()
{
    // A xorshift step, which would stay at 0 forever; the constructor sets the lowest bit to
    // prevent that.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 0x1p31f - 1;
}

float Filter::Next(float input, float hertz, float resonance)
{
    constexpr float Highest = 0.45f;  // Of the sample rate; the tangent has a pole at one half.
    const float step = std::tan(Pi * std::min(hertz / SampleRate, Highest));
    const float damping = 1 / resonance;
    // High, band and low depend on one another within the same sample; this division solves that
    // loop at once, without a delay of one sample. `_band` and `_low` are the memories of the two
    // integrators.
    const float high = (input - (damping + step) * _band - _low) / (1 + step * (step + damping));
    const float band = step * high + _band;
    const float low = step * band + _low;
    _band = band + step * high;
    _low = low + step * band;
    // The damping scales the band so that its peak passes at gain 1, whatever the resonance.
    return _pass == Pass::Low ? low : _pass == Pass::High ? high : band * damping;
}

float LoudestStretch(const Wave& wave, float seconds)
{
    const std::size_t window = SampleCount(seconds);
    // A running sum in double: each sample enters once and leaves when the window has passed it. A
    // wave shorter than the window is still divided by the whole window, so a brief click counts
    // as quieter.
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        energy += wave[i] * wave[i];
        energy -= i >= window ? wave[i - window] * wave[i - window] : 0;
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float Loudness(const Wave& wave)
{
    // The ear sums over about a tenth of a second, hears little of the bass and much of the upper middle.
    constexpr float Window = 0.1f;
    constexpr float BassLimit = 120;
    constexpr float Presence = 3000;
    constexpr float PresenceLift = 0.7f;

    Filter bass(Filter::Pass::High);
    Filter presence(Filter::Pass::Band);
    Wave heard;
    for (const float sample : wave) {
        const float thin = bass.Next(sample, BassLimit);
        heard.push_back(thin + PresenceLift * presence.Next(thin, Presence, 0.5f));
    }
    // Silence gives minus infinity, which Synthesize tests for before it sets the level.
    return 20 * std::log10(LoudestStretch(heard, Window));
}

void Amplify(Wave& wave, float factor)
{
    for (float& sample : wave) {
        sample *= factor;
    }
}

void MixInto(Wave& into, const Wave& wave, std::size_t offset, float gain)
{
    // Only ever grows, and the new part starts as zeros, so a gap before `offset` is silent.
    into.resize(std::max(into.size(), offset + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        into[offset + i] += wave[i] * gain;
    }
}

}  // namespace Velmora::Content
