#include "content/sound/SoundRecipe.h"

#include "content/Kind.h"
#include "content/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Content {
namespace {

/// Feeds the wave back into itself after `delay` samples; `damping` dulls each round.
Wave Recirculate(const Wave& wave, std::size_t delay, float feedback, float damping)
{
    Wave echoes(wave.size());
    float dulled = 0;
    for (std::size_t i = delay; i < wave.size(); ++i) {
        dulled = std::lerp(wave[i - delay] + echoes[i - delay], dulled, damping);
        echoes[i] = dulled * feedback;
    }
    return echoes;
}

/// Smears the wave in time without colouring it.
void Diffuse(Wave& wave, std::size_t delay)
{
    constexpr float Feedback = 0.6f;
    const Wave input = wave;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = -Feedback * input[i] + (i >= delay ? input[i - delay] + Feedback * wave[i - delay] : 0);
    }
}

/// How much is left, after `seconds`, of something that takes `lifetime` to become inaudible.
float LeftAfter(float seconds, float lifetime)
{
    constexpr float Inaudible = 0.001f;
    return std::pow(Inaudible, seconds / lifetime);
}

/// [delay, feedback]
void AddEcho(Wave& wave, const Value& echo)
{
    constexpr float Damping = 0.4f;
    constexpr std::size_t Rounds = 16;
    const auto setting = echo.As<glm::vec2>();
    if (!(setting[0] > 0 && setting[0] <= 1 && setting[1] > 0 && setting[1] <= 0.7f)) {
        echo.FailExpecting("a delay of up to 1 second and a feedback of up to 0.7");
    }
    wave.resize(wave.size() + Rounds * SampleCount(setting[0]));
    MixInto(wave, Recirculate(wave, SampleCount(setting[0]), setting[1], Damping), 0, 1);
}

/// An amount, or [amount, seconds].
void AddReverb(Wave& wave, const Value& reverb)
{
    constexpr float DefaultLifetime = 0.7f;
    constexpr float Damping = 0.35f;
    // Seconds. No two share a factor, or their echoes would pile up into a tone.
    constexpr float Reflections[] = {0.0233f, 0.0271f, 0.0311f, 0.0353f, 0.0397f, 0.0439f};
    constexpr float Diffusions[] = {0.0089f, 0.0051f, 0.0017f};

    const auto setting = reverb.IsList() ? reverb.As<glm::vec2>() : glm::vec2(reverb.As<float>(), DefaultLifetime);
    if (!(setting[1] > 0 && setting[1] <= 5)) {
        reverb.FailExpecting("an amount and a time of up to 5 seconds");
    }
    wave.resize(wave.size() + SampleCount(setting[1]));
    Wave room;
    for (const float delay : Reflections) {
        MixInto(room, Recirculate(wave, SampleCount(delay), LeftAfter(delay, setting[1]), Damping), 0, 0.3f);
    }
    for (const float delay : Diffusions) {
        Diffuse(room, SampleCount(delay));
    }
    MixInto(wave, room, 0, setting[0]);
}

/// Takes out the offset and the hiss at the very top, neither of which is heard as anything but strain.
void Soften(Wave& wave)
{
    constexpr float Lowest = 30;
    constexpr float Highest = 11000;
    constexpr float SettlingTime = 0.05f;
    Filter floor(Filter::Pass::High);
    Filter ceiling(Filter::Pass::Low);
    wave.resize(wave.size() + SampleCount(SettlingTime));
    for (float& sample : wave) {
        sample = ceiling.Next(floor.Next(sample, Lowest), Highest);
    }
}

/// Lays whatever rings on past the end over the beginning, where it would be heard if the sound were played again.
Wave WrapAround(const Wave& wave, std::size_t length)
{
    Wave loop(length);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        loop[i % length] += wave[i];
    }
    return loop;
}

void Level(Wave& wave, float decibels)
{
    constexpr float Knee = 0.5f;
    constexpr float Headroom = 0.3f;
    Amplify(wave, std::pow(10.0f, (decibels - Loudness(wave)) / 20));
    for (float& sample : wave) {
        if (const float excess = std::abs(sample) - Knee; excess > 0) {
            sample = std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
        }
    }
}

/// Game code waits for sounds to end, so none may trail on in silence.
void TrimTail(Wave& wave)
{
    constexpr float Silence = 0.001f;
    constexpr float FadeTime = 0.005f;
    while (wave.size() > 1 && std::abs(wave.back()) < Silence) {
        wave.pop_back();
    }
    const std::size_t fade = std::min(SampleCount(FadeTime), wave.size());
    for (std::size_t i = 0; i < fade; ++i) {
        wave[wave.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

class SoundKind final : public Kind {
public:
    std::string_view Ending() const override { return ".sound"; }
    std::string Version() const override { return "1"; }
    std::string AssetType(const Source&) const override { return "Sound"; }

    std::vector<std::uint8_t> Compile(const Source& source) const override
    {
        Sound::SampleList samples;
        for (const float sample : Synthesize(source.Document)) {
            samples.push_back(
                static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
        }
        return Sound(std::move(samples)).ToBytes();
    }
};

VELMORA_CONTENT_KIND(SoundKind);

}  // namespace

Wave Synthesize(const Value& recipe)
{
    constexpr std::uint32_t SeedsPerVoice = 1000;
    recipe.AllowKeys({"voices", "loop", "echo", "reverb", "level", "seed"});
    const auto loopLength = recipe.Has("loop") ? std::optional(ReadSeconds(recipe, "loop")) : std::nullopt;
    if (loopLength && SampleCount(*loopLength) == 0) {
        recipe["loop"].FailExpecting("the length of the loop");
    }

    Wave wave;
    auto seed = static_cast<std::uint32_t>(recipe.Get("seed", 0)) * SeedsPerVoice * SeedsPerVoice;
    for (const Value& voice : recipe["voices"].Items()) {
        MixInto(wave, PlayLayer(voice, seed += SeedsPerVoice, loopLength), 0, 1);
    }
    if (recipe.Has("echo")) {
        AddEcho(wave, recipe["echo"]);
    }
    if (recipe.Has("reverb")) {
        AddReverb(wave, recipe["reverb"]);
    }
    Soften(wave);
    if (loopLength) {
        wave = WrapAround(wave, SampleCount(*loopLength));
    }
    if (!std::isfinite(Loudness(wave))) {
        recipe["voices"].Fail("the sound is silent");
    }
    Level(wave, StandardLoudness + recipe.Get("level", 0.0f));
    if (!loopLength) {
        TrimTail(wave);
    }
    return wave;
}

}  // namespace Velmora::Content
