// One layer of a sound: a timbre that plays one note or several, through its filters and its envelope.
#pragma once

#include "content/sound/Dsp.h"
#include "content/source/Value.h"

#include <optional>

namespace Velmora::Content {

/// The layer from the start of the sound on. In a loop, a voice without a length of its own is a drone: it runs a
/// little past `loopLength`, and fades so that the overhang completes its beginning.
Wave PlayLayer(const Value& voice, std::uint32_t seed, std::optional<float> loopLength);

/// A time in seconds, which may be 0 and must be short of a minute.
float ReadSeconds(const Value& owner, std::string_view key, std::optional<float> fallback = std::nullopt);

}  // namespace Velmora::Content
