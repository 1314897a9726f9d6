// A value that moves in the course of a note: a pitch, a volume, the cut-off of a filter.
#pragma once

#include "content/source/Value.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Velmora::Content {

class Curve {
public:
    Curve(float constant = 0) : _keys{{0, constant}} {}

    /// One number, a list of evenly spaced ones, or a list of [progress, number] pairs.
    static Curve Read(const Value& value);
    /// The same for frequencies, which may be written as notes, and glide evenly to the ear.
    static Curve ReadFrequency(const Value& value);

    /// `progress` runs from 0 to 1.
    float At(float progress) const;

private:
    struct Key {
        float Progress;
        float Level;
    };

    static Curve ReadKeys(const Value& value, float (*readLevel)(const Value&));

    std::vector<Key> _keys;
    bool _isLogarithmic = false;
};

/// "A4", "F#5", "Bb2" or a number, in hertz.
std::optional<float> ParseFrequency(std::string_view text);

}  // namespace Velmora::Content
