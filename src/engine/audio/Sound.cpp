/*
 * Converts sounds between raw bytes and signed 16-bit samples; `Read` and `ToBytes` are inverses.
 */
#include "engine/audio/Sound.h"

#include "engine/reflect/Describe.h"

namespace Velmora {

VELMORA_ASSET(Sound, ".sound");

std::shared_ptr<Sound> Sound::Read(AssetBytes bytes, AssetResolver&)
{
    // Each sample takes two bytes, so an odd count means that half a sample is missing.
    if (bytes.empty() || bytes.size() % 2 != 0) {
        throw ContentError("the sound is cut short");
    }
    SampleList samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Bytes 0x34, 0x12 give 0x1234, or 4660; 0xff, 0xff give 65535, which the cast turns into
        // -1.
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return std::make_shared<Sound>(std::move(samples));
}

std::vector<std::uint8_t> Sound::ToBytes() const
{
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t sample : *_samples) {
        bytes.push_back(static_cast<std::uint8_t>(sample));
        bytes.push_back(static_cast<std::uint8_t>(sample >> 8));
    }
    return bytes;
}

}  // namespace Velmora
