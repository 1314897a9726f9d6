// Authored ranges to draw a random number from.
#pragma once

#include "Script/Utils/Toolkit.h"

#include <limits>
#include <optional>

namespace Velmora {
template <class T>
class TypeBuilder;
}

namespace Velmora::Script::Utils {

struct RandomFloatValue {
    static void Describe(TypeBuilder<RandomFloatValue>& type);

    /// Nothing while it is not enabled.
    std::optional<float> GetRandomFloat();
    bool TrySetToRandomVal(float& value);

    bool IsEnable = false;
    float MinInclusive = 0;
    float MaxInclusive = 0;
    float LastRandomValue = std::numeric_limits<float>::quiet_NaN();
};

struct RandomIntValue {
    static void Describe(TypeBuilder<RandomIntValue>& type);

    std::optional<int> GetRandomInt() const;

    bool IsEnable = false;
    int MinInclusive = 0;
    int MaxExclusive = 0;
};

}  // namespace Velmora::Script::Utils
