// Keeps track of every sound that is playing, and hands it to the audio device when there is one.
#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/base/Service.h"

#include <map>
#include <memory>

namespace Velmora {

class Sound;

/// A voice is one playing of a sound. The clock decides when it has ended, never the device, so that the game behaves
/// alike with and without a loudspeaker.
class Mixer final : public Service<Mixer> {
public:
    using VoiceId = Platform::AudioDevice::VoiceId;

    static constexpr VoiceId NoVoice = 0;

    Mixer() = default;
    ~Mixer();

    VoiceId Play(const Sound& sound, bool loop, float volume);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetVolume(VoiceId id, float volume);

    /// Whether the voice has neither ended nor been stopped. A paused one is still alive.
    bool IsAlive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;

    /// Holds every voice, also those that start meanwhile, without forgetting which were paused singly.
    void SetAllPaused(bool paused);

private:
    struct Voice {
        double Remaining;  ///< Seconds that were left at `Since`; infinite for a loop.
        double Since;
        bool Paused = false;
    };

    bool IsHeld(const Voice& voice) const { return voice.Paused || _allPaused; }
    double RemainingOf(const Voice& voice) const;
    /// Drops the voices that have ended and brings the others up to date, as any change of a pause must do first.
    void Settle();

    std::map<VoiceId, Voice> _voices;
    VoiceId _lastId = NoVoice;
    bool _allPaused = false;
};

}  // namespace Velmora
