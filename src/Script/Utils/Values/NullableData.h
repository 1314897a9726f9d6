// A value that may be absent, with rules for what an absent value equals.
#pragma once

#include "Script/Utils/Extention/ExtentionHelper.Values.h"

#include <cmath>
#include <optional>

namespace Velmora::Script::Utils {

/// `Self` supplies `IsValEqualsVal`. To clone one, copy it.
template <class T, class Self>
class NullableData {
public:
    explicit NullableData(std::optional<T> value = std::nullopt, bool isNonValRegardedAsEqual = false)
        : IsNonValRegardedAsEqual(isNonValRegardedAsEqual), _value(std::move(value))
    {
    }

    const T& Value() const { return _value.value(); }
    void SetValue(std::optional<T> value) { _value = std::move(value); }
    void SetNull() { _value.reset(); }
    bool NullableHasValue() const { return _value.has_value(); }
    const std::optional<T>& NullAbleIns() const { return _value; }

    void Reset(bool isHard)
    {
        SetNull();
        IsNonValRegardedAsEqual = IsNonValRegardedAsEqual && !isHard;
    }

    /// An absent side equals anything when its flag is set, and otherwise only another absent side.
    bool Equals(const std::optional<T>& right, std::optional<bool> isLeftNonValRegardedAsEqual = std::nullopt,
                bool isRightNonValRegardedAsEqual = false) const
    {
        if (!_value) {
            return !right || isLeftNonValRegardedAsEqual.value_or(IsNonValRegardedAsEqual);
        }
        return right ? static_cast<const Self&>(*this).IsValEqualsVal(*right) : isRightNonValRegardedAsEqual;
    }

    bool IsNonValRegardedAsEqual;

private:
    std::optional<T> _value;
};

/// Compares at a fixed number of decimals.
class NullableFloatData final : public NullableData<float, NullableFloatData> {
public:
    using NullableData::NullableData;

    float FixedValue() const { return Fix(Value()); }
    bool IsValEqualsVal(float other) const
    {
        return FixedValue() == Fix(other) || (std::isnan(Value()) && std::isnan(other));
    }

    /// 0 or less for no rounding.
    int PreciseDigits = -1;

private:
    float Fix(float value) const { return PreciseDigits > 0 ? ExtentionHelper::Round(value, PreciseDigits) : value; }
};

}  // namespace Velmora::Script::Utils
