/*
 * Keeps the ids of the voices that a node has started and passes volume, pause and stop on to the
 * mixer for them. `Play` and `PlayOneShot` both go through `StartVoice`; only the clip's id is
 * also remembered singly, so that it can be replaced.
 */
#include "engine/audio/AudioSource.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace Velmora {

VELMORA_COMPONENT(AudioSource);

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("Clip", &AudioSource::_clip).Field("Loop", &AudioSource::_loop).Field("Volume", &AudioSource::_volume);
}

void AudioSource::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    for (const Mixer::VoiceId voice : _voices) {
        Mixer::Get().SetVolume(voice, _volume);
    }
}

void AudioSource::Play()
{
    // Harmless when no clip was playing, since the mixer ignores ids it does not know.
    Mixer::Get().Stop(_clipVoice);
    _clipVoice = StartVoice(_clip, _loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<Sound>& sound)
{
    StartVoice(sound, false);
}

void AudioSource::Stop()
{
    for (const Mixer::VoiceId voice : std::exchange(_voices, {})) {
        Mixer::Get().Stop(voice);
    }
}

void AudioSource::Pause()
{
    for (const Mixer::VoiceId voice : _voices) {
        Mixer::Get().SetPaused(voice, true);
    }
}

void AudioSource::UnPause()
{
    for (const Mixer::VoiceId voice : _voices) {
        Mixer::Get().SetPaused(voice, false);
    }
}

bool AudioSource::IsPlaying() const
{
    // Ended voices stay in the list, so each must be asked whether it is alive.
    // `Mixer::SetAllPaused` does not count as paused here.
    return std::any_of(_voices.begin(), _voices.end(), [](Mixer::VoiceId voice) {
        return Mixer::Get().IsAlive(voice) && !Mixer::Get().IsPaused(voice);
    });
}

Mixer::VoiceId AudioSource::StartVoice(const std::shared_ptr<Sound>& sound, bool loop)
{
    if (!sound || !IsActiveAndEnabled()) {
        return Mixer::NoVoice;
    }
    // Clears out ended voices, or the list would grow with each one-shot.
    std::erase_if(_voices, [](Mixer::VoiceId voice) { return !Mixer::Get().IsAlive(voice); });
    return _voices.emplace_back(Mixer::Get().Play(*sound, loop, _volume));
}

}  // namespace Velmora
