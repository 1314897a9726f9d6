/*
 * Plays sounds through SDL_mixer on a fixed pool of channels. `Open` starts SDL's audio and the
 * mixer before the device object exists, and the destructor shuts them down in reverse. `Play`
 * records the voice in a channel together with its samples; the other calls look the channel up by
 * voice and do nothing once it has been given to another.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

namespace Velmora::Platform {
namespace {

constexpr int ChannelCount = 32;
constexpr int BufferSamples = 1024;
constexpr int FadeOutMilliseconds = 40;  // Cutting a wave off in mid-swing clicks.

int MixerVolume(float volume)
{
    // A volume of 0.5 becomes 64 of SDL_mixer's 128; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() { Mix_AllocateChannels(ChannelCount); }

    ~SdlAudioDevice() override
    {
        // This runs before `_channels` is destroyed, so the mixer has stopped reading the samples
        // by the time they are released.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(VoiceId voice, std::shared_ptr<const Samples> samples, bool loop, float volume) override
    {
        const int index = SpareChannel();
        Mix_HaltChannel(index);  // From here on the mixing thread no longer reads the channel's chunk.

        Channel& channel = _channels[index];
        channel = {.Voice = voice, .Loop = loop, .Data = std::move(samples)};
        // The chunk only borrows the buffer, which `Data` keeps alive. SDL's field is not const,
        // hence the cast.
        channel.Chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(channel.Data->data()));
        // The length is in bytes: one second of 44100 samples makes 88200.
        channel.Chunk.alen = static_cast<Uint32>(channel.Data->size() * sizeof(std::int16_t));
        channel.Chunk.volume = MIX_MAX_VOLUME;
        Mix_Volume(index, MixerVolume(volume));
        Mix_PlayChannel(index, &channel.Chunk, loop ? -1 : 0);
    }

    void Stop(VoiceId voice) override
    {
        if (const auto index = ChannelOf(voice)) {
            // A fade does not advance on a paused channel, so that one is halted outright; it is
            // silent already.
            Mix_Paused(*index) ? Mix_HaltChannel(*index) : Mix_FadeOutChannel(*index, FadeOutMilliseconds);
        }
    }

    void SetPaused(VoiceId voice, bool paused) override
    {
        if (const auto index = ChannelOf(voice)) {
            paused ? Mix_Pause(*index) : Mix_Resume(*index);
        }
    }

    void SetVolume(VoiceId voice, float volume) override
    {
        if (const auto index = ChannelOf(voice)) {
            Mix_Volume(*index, MixerVolume(volume));
        }
    }

private:
    struct Channel {
        VoiceId Voice = 0;
        bool Loop = false;
        std::shared_ptr<const Samples> Data;
        Mix_Chunk Chunk{};
    };

    // A voice that has ended is still found until its channel is reused.
    std::optional<int> ChannelOf(VoiceId voice) const
    {
        const auto found = std::find_if(_channels.begin(), _channels.end(),
                                        [voice](const Channel& channel) { return channel.Voice == voice; });
        return found == _channels.end() ? std::nullopt : std::optional<int>(found - _channels.begin());
    }

    /// An idle channel, or else the one that will be missed least: the oldest that is not a loop.
    int SpareChannel() const
    {
        const auto worth = [this](int index) {
            const bool busy = Mix_Playing(index) != 0;
            // Tuples compare from the left, with false before true: idle goes before busy, a
            // single playing before a loop, then the lower voice number. Among busy channels with
            // voices 7 and 9 and a loop 3, voice 7 is given up.
            return std::tuple(busy, busy && _channels[index].Loop, _channels[index].Voice);
        };
        int spare = 0;
        for (int index = 1; index < ChannelCount; ++index) {
            spare = worth(index) < worth(spare) ? index : spare;
        }
        return spare;
    }

    std::array<Channel, ChannelCount> _channels;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open()
{
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts to whatever the hardware wants and chunks play as they are.
    if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0) {
        return std::make_unique<SdlAudioDevice>();
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    // No device object exists here to do this in its destructor, and an initialisation that failed
    // must not be undone.
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

}  // namespace Velmora::Platform
