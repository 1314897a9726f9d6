// The raw tones that a voice can start from.
#pragma once

#include "content/sound/Curve.h"
#include "content/sound/Dsp.h"
#include "content/source/Value.h"

#include <string_view>
#include <vector>

namespace Velmora::Content {

/// What a timbre is asked to play, sample by sample.
struct Tone {
    std::vector<float> Hertz;
    std::vector<float> Progress;  ///< From 0 to 1, for the voice's curves.
    Noise Random;
};

struct Timbre {
    std::string_view Name;
    std::vector<std::string_view> Keys;  ///< Its options, beyond those that every voice has.
    bool IsPitched;
    Wave (*Play)(Tone& tone, const Value& voice);
};

/// The timbre that a voice names under `wave`.
const Timbre& TimbreOf(const Value& voice);

/// The curve under a key of the voice, or a constant when it has none.
Curve CurveOf(const Value& voice, std::string_view key, float fallback);

}  // namespace Velmora::Content
