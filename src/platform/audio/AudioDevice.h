// The loudspeaker: mixes the sounds it is given. Where there is none, nothing creates this service.
#pragma once

#include "platform/base/Service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmora::Platform {

class AudioDevice : public Service<AudioDevice> {
public:
    static constexpr int SampleRate = 44100;

    /// One channel of sound at `SampleRate`.
    using Samples = std::vector<std::int16_t>;
    /// The caller's name for one playing of a sound. The name of one that has ended is ignored.
    using VoiceId = std::uint64_t;

    /// The machine's default device; empty, after a warning, when it has none.
    static std::unique_ptr<AudioDevice> Open();

    virtual ~AudioDevice() = default;

    /// Keeps the samples for as long as it plays them. The volume runs from 0 to 1.
    virtual void Play(VoiceId voice, std::shared_ptr<const Samples> samples, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace Velmora::Platform
