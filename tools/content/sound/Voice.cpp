/*
 * Renders one voice of a recipe into a wave. PlayLayer checks the keys, reads the score into
 * notes, and takes each note through tone, timbre, drive, filters, envelope and levelling before
 * mixing it into the layer. The tone's progress values drive the curves at each stage, so tone and
 * wave must keep the same length. In a loop, a voice with neither notes nor a length becomes a
 * drone, whose extra tail is shaped to be laid over its own beginning.
 */
#include "content/sound/Voice.h"

#include "content/sound/Timbres.h"
#include "engine/base/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <sstream>

namespace Velmora::Content {
namespace {

// Options open to every timbre. PlayLayer rejects a key that is neither here nor in the timbre's
// own list, so a new option has to be entered in one of them.
constexpr std::array VoiceKeys = {"wave",    "pitch",  "notes",   "step",     "bend",     "vibrato",
                                  "at",      "length", "gain",    "volume",   "attack",   "release",
                                  "tremolo", "drive",  "lowpass", "highpass", "bandpass", "resonance"};

constexpr float DefaultPitch = 440;
constexpr float DefaultAttack = 0.003f;
constexpr float DefaultRelease = 0.02f;
// Serves as the length of a drone's overhang and of both its fades. They have to agree, or the
// tail and the beginning would not add up to a steady level.
constexpr float DroneOverlap = 0.1f;
/// A note without a volume curve dies away to a hundredth.
constexpr float NaturalDecay = 4.6f;
/// Every note is levelled over this long, so that `gain` means the same whatever the timbre and the filters.
constexpr float LevellingWindow = 0.02f;

// Start and length are in seconds, and the pitch curve runs over the note's own progress from 0 to
// 1.
struct Note {
    float Start;
    float Length;
    Curve Pitch;
    bool IsDrone = false;
};

/// "C5 E5 . G5+C6 -" is two notes, a rest, and a chord that is held for one more step.
std::vector<Note> ReadNotes(const Value& voice)
{
    const float step = ReadSeconds(voice, "step");
    // Without a `length` a note fills its step. A longer one rings on into the following notes.
    const float length = ReadSeconds(voice, "length", step);
    std::vector<Note> notes;
    // Index of the first note of the latest word, so that a hold lengthens a whole chord.
    std::size_t lastChord = 0;
    std::istringstream words(voice["notes"].As<std::string>());
    float start = 0;
    for (std::string word; words >> word; start += step) {
        if (word == "-") {
            // With a step of 0.25, the chord in the example starts at 0.75 and grows from 0.25 to
            // 0.5. After a rest, or at the very start, the range is empty and the hold only lets
            // time pass.
            std::for_each(notes.begin() + static_cast<std::ptrdiff_t>(lastChord), notes.end(),
                          [step](Note& note) { note.Length += step; });
            continue;
        }
        lastChord = notes.size();
        // A rest becomes an empty chord: it adds no notes but still moves `lastChord` and the time
        // on.
        std::istringstream chord(word == "." ? "" : word);
        for (std::string name; std::getline(chord, name, '+');) {
            notes.push_back({start, length, Curve::ReadFrequency(Value::Text(name, voice["notes"].Where()))});
        }
    }
    return notes;
}

std::vector<Note> ReadScore(const Value& voice, std::optional<float> loopLength)
{
    if (voice.Has("notes")) {
        if (voice.Has("pitch")) {
            voice["pitch"].Fail("a voice has notes or a pitch; use bend to make notes glide");
        }
        return ReadNotes(voice);
    }
    const Curve pitch = voice.Has("pitch") ? Curve::ReadFrequency(voice["pitch"]) : Curve(DefaultPitch);
    // Outside a loop there is no fallback, so a voice without notes must give its length. Inside
    // one, the missing length is the loop's and marks the note as a drone.
    return {{0, ReadSeconds(voice, "length", loopLength), pitch, loopLength && !voice.Has("length")}};
}

/// Reads [rate, depth], each a curve, and calls `apply(index, swing from -1 to 1, depth)` for every sample.
template <class Apply>
void Wobble(const Value& setting, const Tone& tone, Apply apply)
{
    if (setting.IsNull()) {
        return;
    }
    if (setting.Items().size() != 2) {
        setting.FailExpecting("[rate, depth]");
    }
    const Curve rate = Curve::Read(setting.Items()[0]);
    const Curve depth = Curve::Read(setting.Items()[1]);
    double cycles = 0;
    for (std::size_t i = 0; i < tone.Progress.size(); ++i) {
        apply(i, SineOf(cycles), depth.At(tone.Progress[i]));
        // The phase is summed, as in Oscillate, so a changing rate causes no jump. The first swing
        // is 0.
        cycles += rate.At(tone.Progress[i]) / SampleRate;
    }
}

Tone ToneOf(const Note& note, const Value& voice, std::uint32_t seed)
{
    const std::size_t count = SampleCount(note.Length);
    const std::size_t overhang = note.IsDrone ? SampleCount(DroneOverlap) : 0;
    // Refuses an empty note, by which the progress would be divided, and a drone no longer than
    // its overhang.
    if (count <= overhang) {
        voice.Fail("the note is too short");
    }
    const Curve bend = CurveOf(voice, "bend", 0);
    Tone tone{.Random = Noise(seed)};
    for (std::size_t i = 0; i < count + overhang; ++i) {
        // In the overhang the progress starts again from 0, so the tail follows the same curves as
        // the beginning it will overlap.
        const float progress = static_cast<float>(i % count) / static_cast<float>(count);
        tone.Progress.push_back(progress);
        // Bend is in semitones: 12 doubles the frequency, and -12 halves it.
        tone.Hertz.push_back(note.Pitch.At(progress) * std::exp2(bend.At(progress) / 12));
    }
    Wobble(voice.Optional("vibrato"), tone,
           [&](std::size_t i, float swing, float depth) { tone.Hertz[i] *= std::exp2(swing * depth / 12); });

    if (note.IsDrone) {
        // A whole number of cycles, so that the end meets the beginning in step.
        const double cycles = std::accumulate(tone.Hertz.begin(), tone.Hertz.begin() + count, 0.0) / SampleRate;
        // All frequencies are scaled by the same tiny ratio: 110.3 cycles become 110 by a factor
        // of 0.9973. The floor of one cycle keeps a very low tone from being scaled to 0.
        Amplify(tone.Hertz, static_cast<float>(std::max(std::round(cycles), 1.0) / cycles));
    }
    return tone;
}

void Normalize(Wave& wave)
{
    // A silent wave has no level to divide by and stays as it is.
    if (const float level = LoudestStretch(wave, LevellingWindow); level > 0) {
        Amplify(wave, 1 / level);
    }
}

void Overdrive(Wave& wave, float drive)
{
    if (drive > 0) {
        // Levelling first makes the same `drive` distort a quiet timbre as much as a loud one.
        Normalize(wave);
        std::transform(wave.begin(), wave.end(), wave.begin(), [=](float sample) { return std::tanh(sample * drive); });
    }
}

void ApplyFilters(Wave& wave, const Tone& tone, const Value& voice)
{
    constexpr float BandResonance = 2;
    using enum Filter::Pass;
    // The filters run in this order whatever the order of the keys, and a given `resonance`
    // applies to each of them.
    for (const auto& [key, pass] : {std::pair{"highpass", High}, {"bandpass", Band}, {"lowpass", Low}}) {
        if (!voice.Has(key)) {
            continue;
        }
        const Curve hertz = Curve::ReadFrequency(voice[key]);
        const float resonance = voice.Get("resonance", pass == Band ? BandResonance : Filter::Neutral);
        if (!(resonance > 0)) {
            voice["resonance"].FailExpecting("a number above 0");
        }
        // A fresh filter per note and kind, so nothing rings over from an earlier note.
        Filter filter(pass);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            wave[i] = filter.Next(wave[i], hertz.At(tone.Progress[i]), resonance);
        }
    }
}

void ApplyEnvelope(Wave& wave, const Tone& tone, const Note& note, const Value& voice)
{
    // The natural decay stands in only where no volume curve is given. A drone must not decay, or
    // the loop would jump in level at its seam.
    const bool diesAway = !voice.Has("volume") && !note.IsDrone;
    const Curve volume = CurveOf(voice, "volume", 1);
    const float attack = (note.IsDrone ? DroneOverlap : ReadSeconds(voice, "attack", DefaultAttack)) * SampleRate;
    const float release = (note.IsDrone ? DroneOverlap : ReadSeconds(voice, "release", DefaultRelease)) * SampleRate;
    // Where two stretches of noise overlap it is their powers that add up, not their levels.
    const bool fadesByPower = note.IsDrone && !TimbreOf(voice).IsPitched;

    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The offsets by one make a drone's fades sum to 1: where the start has (k + 1) / (n + 1),
        // the tail has (n - k) / (n + 1). An attack of 0 leaves the first sample at full level.
        const float edge = std::min(
            {static_cast<float>(i + 1) / (attack + 1), static_cast<float>(wave.size() - i) / (release + 1), 1.0f});
        wave[i] *= fadesByPower ? std::sqrt(edge) : edge;
        wave[i] *= diesAway ? std::exp(-NaturalDecay * tone.Progress[i]) : volume.At(tone.Progress[i]);
    }
    // Tremolo only takes level away: the factor is 1 at the top of the swing and 1 - depth at the
    // bottom.
    Wobble(voice.Optional("tremolo"), tone,
           [&](std::size_t i, float swing, float depth) { wave[i] *= 1 - depth * (1 - swing) / 2; });
}

}  // namespace

Wave PlayLayer(const Value& voice, std::uint32_t seed, std::optional<float> loopLength)
{
    const Timbre& timbre = TimbreOf(voice);
    std::vector<std::string_view> keys = timbre.Keys;
    keys.insert(keys.end(), VoiceKeys.begin(), VoiceKeys.end());
    voice.AllowKeys(keys);

    Wave layer;
    for (const Note& note : ReadScore(voice, loopLength)) {
        // Each note takes the next seed, so the notes of a chord do not share the same noise,
        // while the same recipe and seed repeat exactly.
        Tone tone = ToneOf(note, voice, seed++);
        Wave wave = timbre.Play(tone, voice);
        Overdrive(wave, voice.Get("drive", 0.0f));
        ApplyFilters(wave, tone, voice);
        ApplyEnvelope(wave, tone, note, voice);
        // Filters and envelope change the loudness, so levelling comes after them and `gain` alone
        // sets the note's level in the mix.
        Normalize(wave);
        MixInto(layer, wave, SampleCount(ReadSeconds(voice, "at", 0) + note.Start), voice.Get("gain", 1.0f));
    }
    return layer;
}

float ReadSeconds(const Value& owner, std::string_view key, std::optional<float> fallback)
{
    constexpr float Longest = 60;
    // Without a fallback the key is required.
    const float seconds = fallback ? owner.Get(key, *fallback) : owner[key].As<float>();
    // Written as a negation so that NaN fails as well. 0 passes and 60 does not.
    if (!(seconds >= 0 && seconds < Longest)) {
        owner[key].FailExpecting("a time from 0 to 60 seconds");
    }
    return seconds;
}

}  // namespace Velmora::Content
