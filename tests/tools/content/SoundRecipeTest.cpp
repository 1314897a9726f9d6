/*
 * Synthesizes short sounds from YAML recipes and measures them instead of comparing them with
 * stored recordings. Play makes the wave, and StrengthOf tells how much of one frequency a given
 * tenth of a second holds. The tests combine this with length, loudness and peak to check timing,
 * vowels, levels and loops.
 */
#include "content/sound/SoundRecipe.h"

#include "content/source/Yaml.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

namespace Velmora::Content {
namespace {

Wave Play(std::string_view recipe)
{
    return Synthesize(ParseYaml(recipe, Location::In("Test.sound.yaml")));
}

/// The strength of one frequency during a tenth of a second.
double StrengthOf(const Wave& wave, double hertz, float from)
{
    std::complex<double> sum;
    // The checked access throws if the window reaches past the end, so the wave must last at least
    // 0.1 seconds beyond the start.
    for (std::size_t i = SampleCount(from); i < SampleCount(from + 0.1f); ++i) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / SampleRate) * double{wave.at(i)};
    }
    // A steady sine of amplitude A sums to about A / 2 per sample, so the factor 2 gives back A.
    return 2 * std::abs(sum) / static_cast<double>(SampleCount(0.1f));
}

TEST(SoundRecipe, PlaysNotesChordsRestsAndHoldsInTime)
{
    const Wave wave = Play("voices: [{notes: A4 . F#5+Bb5 -, step: 0.1, volume: 1}]");
    EXPECT_NEAR(static_cast<float>(wave.size()) / SampleRate, 0.4f, 0.02f);
    // The last window runs from 0.29 to 0.39 and lies almost wholly in the fourth step, so hearing
    // the chord there shows that the dash holds it. 466 Hz is the semitone above A4 and must stay
    // silent.
    const std::tuple<float, double, bool> heard[] = {
        {0, 440, true}, {0, 466, false}, {0.1f, 440, false}, {0.2f, 740, true}, {0.29f, 932, true}};
    for (const auto& [time, hertz, isHeard] : heard) {
        EXPECT_EQ(StrengthOf(wave, hertz, time) > 0.04, isHeard) << hertz << " Hz at " << time;
    }
}

TEST(SoundRecipe, ShapesAVoiceByItsVowels)
{
    // The first half is sung on a, the second on i. Both 900 and 300 Hz are multiples of the
    // pitch, so they can sound throughout and only the vowel shifts their strength.
    const Wave wave = Play("voices: [{wave: voice, vowels: aaii, pitch: 150, rasp: 0, length: 0.6, volume: 1}]");
    EXPECT_GT(StrengthOf(wave, 900, 0.05f), 3 * StrengthOf(wave, 900, 0.45f));
    EXPECT_GT(StrengthOf(wave, 300, 0.45f), 3 * StrengthOf(wave, 300, 0.05f));
}

TEST(SoundRecipe, MakesEveryTimbreLevelUnclippedAndRepeatable)
{
    for (const char* timbre : {"sine, fm: 2", "triangle", "saw, drive: 3", "square", "bell", "mallet", "metal", "pluck",
                               "noise, bandpass: [200, 20000]", "rumble", "crackle", "voice, vowels: ao"}) {
        SCOPED_TRACE(timbre);
        // The timbre is pasted in after the key, which lets an entry bring settings of its own.
        // The gain of 9 must be levelled out again.
        const std::string recipe = fmt::format("{{reverb: 0.2, voices: [{{wave: {}, length: 0.3, gain: 9}}]}}", timbre);
        const Wave wave = Play(recipe);
        EXPECT_NEAR(Loudness(wave), StandardLoudness, 0.5);
        EXPECT_LT(std::max(*std::max_element(wave.begin(), wave.end()), -*std::min_element(wave.begin(), wave.end())),
                  0.81f);
        // Ending on exactly zero avoids a click.
        EXPECT_EQ(wave.back(), 0);
        // Timbres made of noise have to repeat sample for sample as well.
        EXPECT_TRUE(wave == Play(recipe));
    }
}

TEST(SoundRecipe, LoopsWithoutAClickOrADip)
{
    // This pitch would end half a cycle out of step.
    const Wave wave = Play("{loop: 0.5, voices: [{pitch: 201}]}");
    ASSERT_EQ(wave.size(), SampleCount(0.5f));
    EXPECT_NEAR(wave.back(), wave.front(), 0.006f);
    // Compares the start with a window further in, where a badly blended seam would show as a loss
    // of strength.
    EXPECT_NEAR(StrengthOf(wave, 201, 0), StrengthOf(wave, 201, 0.2f), 0.005);

    // The voice lasts until 0.65, so its last 0.15 seconds must wrap round to the start of the
    // loop, where it is measured.
    EXPECT_GT(StrengthOf(Play("{loop: 0.5, voices: [{pitch: 600, at: 0.45, length: 0.2, volume: 1}]}"), 600, 0), 0.1);
}

TEST(SoundRecipe, TellsWhereARecipeIsWrong)
{
    const std::pair<const char*, const char*> faults[] = {
        {"voices:\n  - {length: 1}\n  - {wave: sinus, length: 1}", "yaml:3"},
        {"voices: [{notes: C4 H4, step: 0.1}]", "H4"},
        {"voices: [{pitch: 200}]", "length"},
        {"voices: [{length: 1, volume: [[0.5, 1], [0.2, 0]]}]", "not later"},
        {"voices: [{length: 1, gain: 0}]", "silent"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Play(fault.first); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace Velmora::Content
