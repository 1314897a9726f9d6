/*
 * Reads a curve into keys of strictly rising progress and interpolates between neighbours.
 * Frequencies are stored as base-2 logarithms and turned back on the way out, so a straight line
 * between keys is a steady glide in pitch. Notes are parsed into hertz by their distance from A4.
 */
#include "content/sound/Curve.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Content {
namespace {

float ReadLogFrequency(const Value& value)
{
    const std::optional<float> hertz = value.IsText() ? ParseFrequency(value.As<std::string>()) : value.As<float>();
    // Rejects 0, negative numbers and NaN, none of which has a usable logarithm.
    if (!hertz || !(*hertz > 0)) {
        value.FailExpecting("a frequency or a note such as F#4");
    }
    return std::log2(*hertz);
}

}  // namespace

Curve Curve::Read(const Value& value)
{
    return ReadKeys(value, [](const Value& level) { return level.As<float>(); });
}

Curve Curve::ReadFrequency(const Value& value)
{
    Curve curve = ReadKeys(value, ReadLogFrequency);
    // Set after reading, so it holds for a lone constant as well, whose level is also a logarithm.
    curve._isLogarithmic = true;
    return curve;
}

Curve Curve::ReadKeys(const Value& value, float (*readLevel)(const Value&))
{
    if (!value.IsList()) {
        return readLevel(value);
    }
    const std::span<const Value> items = value.Items();
    if (items.size() < 2) {
        value.FailExpecting("at least two values");
    }
    Curve curve;
    // Drops the key at 0 that the constructor put in; the first point would otherwise not be later
    // than it.
    curve._keys.clear();
    for (const Value& item : items) {
        // Three items fall at 0, 0.5 and 1. Plain items and pairs may be mixed, and a plain one
        // takes the place its index gives: [1, [0.2, 3], 2] has points at 0, 0.2 and 1.
        const float even = static_cast<float>(curve._keys.size()) / static_cast<float>(items.size() - 1);
        const bool isPair = item.IsList() && item.Items().size() == 2;
        const Key key =
            isPair ? Key{item.Items()[0].As<float>(), readLevel(item.Items()[1])} : Key{even, readLevel(item)};
        // Strict order also keeps At from dividing by 0.
        if (!curve._keys.empty() && key.Progress <= curve._keys.back().Progress) {
            item.Fail("this point of the curve is not later than the one before it");
        }
        curve._keys.push_back(key);
    }
    return curve;
}

float Curve::At(float progress) const
{
    // Finds the first key beyond `progress`. Before the first key and after the last one the level
    // stays flat. Halfway from 220 to 880 hertz, a logarithmic curve gives 440, not 550.
    const auto next = std::find_if(_keys.begin(), _keys.end(), [&](const Key& key) { return key.Progress > progress; });
    float level = next == _keys.end() ? _keys.back().Level : next->Level;
    if (next != _keys.begin() && next != _keys.end()) {
        const Key& before = *std::prev(next);
        level = std::lerp(before.Level, level, (progress - before.Progress) / (next->Progress - before.Progress));
    }
    return _isLogarithmic ? std::exp2(level) : level;
}

std::optional<float> ParseFrequency(std::string_view text)
{
    // The gaps stand for the black keys, so an index counts semitones above C: F is 5, A is 9.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr float ConcertA = 440;

    const std::size_t letter = text.empty() ? Scale.npos : Scale.find(text.front());
    int semitone = static_cast<int>(letter) - static_cast<int>(Scale.find('A'));
    if (letter != Scale.npos) {
        text.remove_prefix(1);
        if (text.starts_with('#') || text.starts_with('b')) {
            semitone += text.front() == '#' ? 1 : -1;
            text.remove_prefix(1);
        }
    }
    const std::optional<float> number = ParseNumber<float>(text);
    // Without a letter the number is already in hertz, and the semitone means nothing.
    if (!number || letter == Scale.npos) {
        return number;
    }
    // F#4 is 3 semitones below A4: 440 * 2^(-3/12), about 370. C5 is 5 - 4 - 9/12 = 0.25 octaves
    // above, about 523.
    return ConcertA * std::exp2(*number - 4 + static_cast<float>(semitone) / 12);
}

}  // namespace Velmora::Content
