/*
 * Draws numbers from authored ranges, or gives nothing while a range is disabled. The float range
 * also remembers its last draw, while the integer one keeps no state.
 */
#include "Script/Utils/Play/RandomValue.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

void RandomFloatValue::Describe(TypeBuilder<RandomFloatValue>& type)
{
    type.Field("IsEnable", &RandomFloatValue::IsEnable)
        .Field("MinInclusive", &RandomFloatValue::MinInclusive)
        .Field("MaxInclusive", &RandomFloatValue::MaxInclusive);
}

std::optional<float> RandomFloatValue::GetRandomFloat()
{
    if (!IsEnable) {
        return std::nullopt;
    }
    // Written only when a draw happens, so while disabled it keeps the earlier draw, or NaN if
    // there was none.
    LastRandomValue = Random::Range(MinInclusive, MaxInclusive);
    return LastRandomValue;
}

bool RandomFloatValue::TrySetToRandomVal(float& value)
{
    // While disabled, value_or hands back the caller's own number, so value stays unchanged and
    // the result is false.
    value = GetRandomFloat().value_or(value);
    return IsEnable;
}

void RandomIntValue::Describe(TypeBuilder<RandomIntValue>& type)
{
    type.Field("IsEnable", &RandomIntValue::IsEnable)
        .Field("MinInclusive", &RandomIntValue::MinInclusive)
        .Field("MaxExclusive", &RandomIntValue::MaxExclusive);
}

std::optional<int> RandomIntValue::GetRandomInt() const
{
    return IsEnable ? std::optional(Random::Range(MinInclusive, MaxExclusive)) : std::nullopt;
}

}  // namespace Velmora::Script::Utils
