// Synthesises a sound from its recipe. docs/sounds.md describes the language.
#pragma once

#include "content/sound/Dsp.h"
#include "content/source/Value.h"

namespace Velmora::Content {

/// What every sound is brought to, in decibels. Low enough for half a dozen to play at once without clipping.
inline constexpr float StandardLoudness = -20;

Wave Synthesize(const Value& recipe);

}  // namespace Velmora::Content
