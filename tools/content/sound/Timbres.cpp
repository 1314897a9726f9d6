/*
 * Turns a tone, given as one frequency and one progress value per sample, into a raw wave.
 * TimbreOf looks a voice's `wave` up in a fixed table and hands back the function that plays it.
 * Those functions pass a formula for one sample to Oscillate, which runs the phase, and the
 * bell-like ones share Ring, a sum of fading sines. Levels differ from timbre to timbre, because
 * PlayLayer evens them out afterwards. A play function may change the tone it is given: noise
 * advances its random source, and the voice rewrites its pitch.
 */
#include "content/sound/Timbres.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Velmora::Content {
namespace {

/// Calls `sample(index, cycles so far)` for each sample of the tone.
template <class Sample>
Wave Oscillate(const Tone& tone, Sample sample)
{
    // The wave is as long as `Hertz`, so the tone's arrays must have equal length for callers that
    // index both.
    Wave wave(tone.Hertz.size());
    double cycles = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = sample(i, cycles);
        // Adding up the phase, rather than multiplying time by pitch, keeps the wave unbroken when
        // the pitch moves. A double keeps the fraction exact enough after many cycles.
        cycles += tone.Hertz[i] / SampleRate;
    }
    return wave;
}

/// A ramp whose jump is spread over two samples, so that its overtones do not fold back as whistles.
float Saw(double cycles, float hertz)
{
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float step = hertz / SampleRate;
    // Both corrections are zero further than one sample from the jump. At phase 0 the bare ramp
    // gives -1 and `afterJump` adds 1, so the result is 0, halfway through the jump.
    const float afterJump = std::max(1 - phase / step, 0.0f);
    const float beforeJump = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

Wave PlaySine(Tone& tone, const Value& voice)
{
    const Curve depth = CurveOf(voice, "fm", 0);
    const float ratio = voice.Get("ratio", 2.0f);
    return Oscillate(tone, [&](std::size_t i, double cycles) {
        // Frequency modulation: a second sine at `ratio` times the pitch pushes the phase to and
        // fro. `fm` is in radians and the phase in cycles, hence the division; a depth of 1 shifts
        // it by at most 0.16 of a cycle.
        return SineOf(cycles + depth.At(tone.Progress[i]) * SineOf(cycles * ratio) / (2 * Pi));
    });
}

Wave PlayTriangle(Tone& tone, const Value&)
{
    // The arcsine unbends the sine into straight lines. Its peaks are at half of Pi instead of 1,
    // which the later levelling makes up for.
    return Oscillate(tone, [](std::size_t, double cycles) { return std::asin(SineOf(cycles)); });
}

Wave PlaySaw(Tone& tone, const Value&)
{
    return Oscillate(tone, [&](std::size_t i, double cycles) { return Saw(cycles, tone.Hertz[i]); });
}

Wave PlaySquare(Tone& tone, const Value& voice)
{
    const Curve duty = CurveOf(voice, "duty", 0.5f);
    return Oscillate(tone, [&](std::size_t i, double cycles) {
        // The ramps of two shifted saws cancel and leave two flat levels, 2 - 2 * duty for that
        // share of the cycle and -2 * duty for the rest. A duty of 0.25 gives 1.5 for a quarter
        // and -0.5 for three quarters, so the average stays 0.
        return Saw(cycles, tone.Hertz[i]) - Saw(cycles + duty.At(tone.Progress[i]), tone.Hertz[i]);
    });
}

/// Each partial is a ratio to the pitch, a level, and how much sooner than the note it fades.
Wave Ring(const Tone& tone, const std::vector<Vec3>& partials)
{
    return Oscillate(tone, [&](std::size_t i, double cycles) {
        float sum = 0;
        for (const Vec3& partial : partials) {
            // A partial at half the sample rate or above would fold back as a false lower tone.
            // The test is made per sample because the pitch may glide across that limit.
            if (tone.Hertz[i] * partial[0] < SampleRate / 2) {
                // With a fade of 2 a partial ends at about 0.14 of its level, on top of whatever
                // the envelope does to the whole note.
                sum += SineOf(cycles * partial[0]) * partial[1] * std::exp(-partial[2] * tone.Progress[i]);
            }
        }
        return sum;
    });
}

Wave PlayBell(Tone& tone, const Value&)
{
    return Ring(tone, {{1, 1, 0}, {2.005f, 0.32f, 2}, {3.01f, 0.12f, 5}, {4.2f, 0.14f, 9}, {5.43f, 0.06f, 16}});
}

Wave PlayMallet(Tone& tone, const Value&)
{
    return Ring(tone, {{1, 1, 0}, {3.98f, 0.35f, 12}, {9.9f, 0.08f, 35}});
}

Wave PlayMetal(Tone& tone, const Value&)
{
    return Ring(tone, {{1, 1, 1},
                       {1.47f, 0.8f, 0},
                       {2.09f, 0.7f, 2},
                       {2.56f, 0.6f, 3},
                       {3.39f, 0.45f, 4},
                       {4.61f, 0.3f, 7},
                       {6.13f, 0.2f, 10}});
}

Wave PlayPartials(Tone& tone, const Value& voice)
{
    std::vector<Vec3> partials;
    for (const Value& partial : voice["partials"].Items()) {
        partials.push_back(partial.As<Vec3>());
    }
    return Ring(tone, partials);
}

/// A string plucked near its end: every harmonic, the higher ones fading first.
Wave PlayPluck(Tone& tone, const Value&)
{
    constexpr float Harmonics = 12;
    constexpr float PluckedAt = 0.18f;
    std::vector<Vec3> partials;
    for (float n = 1; n <= Harmonics; ++n) {
        // The sine term is the share that a string plucked at this point gives to harmonic n: the
        // 11th nearly vanishes, since 11 * 0.18 is close to 2. The fade grows from 0 for the
        // fundamental to 22 for the 12th.
        partials.emplace_back(n, std::sin(Pi * n * PluckedAt) / n, 2 * (n - 1));
    }
    return Ring(tone, partials);
}

Wave PlayNoise(Tone& tone, const Value&)
{
    return Oscillate(tone, [&](std::size_t, double) { return tone.Random.Next(); });
}

/// Noise that falls by 6 dB an octave, like wind or surf.
Wave PlayRumble(Tone& tone, const Value&)
{
    constexpr float Memory = 0.985f;
    float level = 0;
    // Each sample adds to a sum that slowly leaks. A memory of 1 would let the level wander
    // without limit; with 0.985, input within 1 keeps it below about 67.
    return Oscillate(tone, [&](std::size_t, double) { return level = level * Memory + tone.Random.Next(); });
}

/// Little bursts at random moments, as many a second as the pitch says.
Wave PlayCrackle(Tone& tone, const Value&)
{
    constexpr float BurstMemory = 0.985f;
    float burst = 1;
    return Oscillate(tone, [&](std::size_t i, double) {
        // Comparing a random size with pitch over sample rate makes the expected number of strikes
        // follow the pitch, while their moments stay irregular.
        const bool strikes = std::abs(tone.Random.Next()) < tone.Hertz[i] / SampleRate;
        // A strike replaces what is left of the last burst instead of adding to it. Between
        // strikes the level halves about every 46 samples.
        burst = strikes ? 0.65f + 0.35f * tone.Random.Next() : burst * BurstMemory;
        return burst * tone.Random.Next();
    });
}

/// The first three resonances of a woman's mouth, in hertz, for each letter of `vowels`.
std::vector<Vec3> ReadFormants(const Value& vowels)
{
    static const std::map<char, Vec3> mouths = {
        {'a', {850, 1220, 2810}}, {'e', {600, 2200, 2990}}, {'i', {310, 2700, 3310}}, {'o', {520, 880, 2710}},
        {'u', {370, 850, 2670}},  {'r', {500, 1500, 1900}}, {'m', {260, 1100, 2400}}};
    std::vector<Vec3> formants;
    for (const char letter : vowels.As<std::string>()) {
        if (!mouths.contains(letter)) {
            vowels.FailExpecting("letters out of a, e, i, o, u, r and m");
        }
        formants.push_back(mouths.at(letter));
    }
    // PlayVoice subtracts 1 from the unsigned size and indexes the list, so it must never be
    // empty.
    if (formants.empty()) {
        vowels.FailExpecting("at least one letter");
    }
    return formants;
}

Wave PlayVoice(Tone& tone, const Value& voice)
{
    constexpr Vec3 Levels(1, -0.7f, 0.3f);  // Alternating signs keep neighbouring resonances from cancelling.
    constexpr Vec3 Resonances(5, 8, 10);
    constexpr float WaverHertz = 60;

    const std::vector<Vec3> formants = ReadFormants(voice["vowels"]);
    const float throat = voice.Get("throat", 1.0f);
    // Written as a negation so that NaN is refused too. The default passes, so the key exists
    // whenever this fails.
    if (!(throat > 0)) {
        voice["throat"].FailExpecting("a number above 0");
    }
    const float rasp = voice.Get("rasp", 0.15f);
    const Curve breath = CurveOf(voice, "breath", 0.1f);

    // No throat holds a pitch exactly, and a tone that does sounds like an organ.
    Filter waver(Filter::Pass::Low);
    for (float& hertz : tone.Hertz) {
        // The low-passed noise drifts slowly, and as an exponent it bends the pitch by a ratio,
        // equally up and down. A rasp of 0 leaves the pitch alone.
        hertz *= std::exp2(2 * rasp * waver.Next(tone.Random.Next(), WaverHertz));
    }

    // Each filter remembers its past samples, so the three live outside the lambda and last for
    // the whole note.
    std::vector<Filter> mouth(3, Filter(Filter::Pass::Band));
    return Oscillate(tone, [&](std::size_t i, double cycles) {
        // Progress is stretched over the gaps between letters. With three letters, progress 0.75
        // gives place 1.5, halfway from the second to the third. A single letter gives 0, and the
        // `min` below keeps the next index inside the list.
        const float place = tone.Progress[i] * static_cast<float>(formants.size() - 1);
        const auto from = static_cast<std::size_t>(place);
        const Vec3 shape = Lerp(formants[from], formants[std::min(from + 1, formants.size() - 1)],
                                glm::smoothstep(0.0f, 1.0f, glm::fract(place)));
        // The sine runs at half the pitch, so successive cycles are by turns louder and softer,
        // which is heard as roughness.
        const float cords = Saw(cycles, tone.Hertz[i]) * (1 + rasp * SineOf(cycles / 2));
        const float air = Lerp(cords, tone.Random.Next(), breath.At(tone.Progress[i]));
        float sum = 0;
        for (int n = 0; n < 3; ++n) {
            // `throat` scales all three resonances together: 1.2 moves the first one of `a` from
            // 850 to 1020 Hz.
            sum += Levels[n] * mouth[n].Next(air, shape[n] * throat, Resonances[n]);
        }
        return sum;
    });
}

}  // namespace

const Timbre& TimbreOf(const Value& voice)
{
    // The second column must name each option that the function reads, because PlayLayer refuses
    // other keys. The flag decides how ApplyEnvelope crossfades a drone. The table is static, so
    // the returned reference stays valid.
    static const Timbre timbres[] = {
        {"sine", {"fm", "ratio"}, true, PlaySine},
        {"triangle", {}, true, PlayTriangle},
        {"saw", {}, true, PlaySaw},
        {"square", {"duty"}, true, PlaySquare},
        {"bell", {}, true, PlayBell},
        {"mallet", {}, true, PlayMallet},
        {"metal", {}, true, PlayMetal},
        {"pluck", {}, true, PlayPluck},
        {"partials", {"partials"}, true, PlayPartials},
        {"voice", {"vowels", "throat", "rasp", "breath"}, true, PlayVoice},
        {"noise", {}, false, PlayNoise},
        {"rumble", {}, false, PlayRumble},
        {"crackle", {}, false, PlayCrackle},
    };
    const std::string name = voice.Get<std::string>("wave", "sine");
    std::vector<std::string_view> known;
    for (const Timbre& timbre : timbres) {
        if (timbre.Name == name) {
            return timbre;
        }
        known.push_back(timbre.Name);
    }
    // The default, `sine`, is in the table, so a voice that gets here does have a `wave` key to
    // report.
    voice["wave"].FailUnknown("wave", name, known);
}

Curve CurveOf(const Value& voice, std::string_view key, float fallback)
{
    const Value& value = voice.Optional(key);
    // A key that is present but null counts as missing.
    return value.IsNull() ? Curve(fallback) : Curve::Read(value);
}

}  // namespace Velmora::Content
