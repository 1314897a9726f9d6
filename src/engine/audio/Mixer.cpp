/*
 * Times each voice by the clock and mirrors it to the audio device if one exists. A voice stores
 * the seconds left at a moment, and `RemainingOf` works out the rest from the time passed since.
 * `Settle` must run before a pause flag changes, because the flags decide whether that time
 * counts.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Sound.h"
#include "platform/base/Clock.h"

#include <limits>

namespace Velmora {

using Platform::AudioDevice;
using Platform::Clock;

Mixer::~Mixer()
{
    while (!_voices.empty()) {
        Stop(_voices.begin()->first);
    }
}

Mixer::VoiceId Mixer::Play(const Sound& sound, bool loop, float volume)
{
    Settle();
    // Ids start at 1, so none of the first ones equals `NoVoice`.
    const VoiceId id = ++_lastId;
    // Infinity less any elapsed time is still infinity, so a loop never runs out.
    _voices[id] = {loop ? std::numeric_limits<double>::infinity() : sound.Length(), Clock::Get().Elapsed()};
    if (AudioDevice::Exists()) {
        AudioDevice::Get().Play(id, sound.Samples(), loop, volume);
        AudioDevice::Get().SetPaused(id, _allPaused);
    }
    return id;
}

void Mixer::Stop(VoiceId id)
{
    if (_voices.erase(id) > 0 && AudioDevice::Exists()) {
        AudioDevice::Get().Stop(id);
    }
}

void Mixer::SetPaused(VoiceId id, bool paused)
{
    // A 5 second voice started at 10 and paused at 12 settles to 3 seconds left. Resumed at 20, it
    // settles to 3 again and ends at 23.
    Settle();
    const auto found = _voices.find(id);
    if (found == _voices.end()) {
        return;
    }
    found->second.Paused = paused;
    if (AudioDevice::Exists()) {
        // Resuming one voice leaves it silent while all are paused.
        AudioDevice::Get().SetPaused(id, IsHeld(found->second));
    }
}

void Mixer::SetVolume(VoiceId id, float volume)
{
    if (IsAlive(id) && AudioDevice::Exists()) {
        AudioDevice::Get().SetVolume(id, volume);
    }
}

bool Mixer::IsAlive(VoiceId id) const
{
    const auto found = _voices.find(id);
    return found != _voices.end() && RemainingOf(found->second) > 0;
}

bool Mixer::IsPaused(VoiceId id) const
{
    const auto found = _voices.find(id);
    return found != _voices.end() && found->second.Paused;
}

void Mixer::SetAllPaused(bool paused)
{
    Settle();
    _allPaused = paused;
    if (AudioDevice::Exists()) {
        for (const auto& [id, voice] : _voices) {
            AudioDevice::Get().SetPaused(id, IsHeld(voice));
        }
    }
}

double Mixer::RemainingOf(const Voice& voice) const
{
    return IsHeld(voice) ? voice.Remaining : voice.Remaining - (Clock::Get().Elapsed() - voice.Since);
}

void Mixer::Settle()
{
    for (auto& [id, voice] : _voices) {
        // Must come before `Since` moves, or the time played would be lost.
        voice.Remaining = RemainingOf(voice);
        voice.Since = Clock::Get().Elapsed();
    }
    std::erase_if(_voices, [](const auto& entry) { return entry.second.Remaining <= 0; });
}

}  // namespace Velmora
