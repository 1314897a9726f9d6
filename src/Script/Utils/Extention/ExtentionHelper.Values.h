// Small operations on text, numbers and vectors.
#pragma once

#include "Script/Utils/Values/StringConvertTo.h"
#include "engine/base/Math.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Script::Utils::ExtentionHelper {

/// The part before (`isLeftSubString`) or after the first (`isLeftFind`) or last separator. Nothing without one.
std::optional<std::string_view> SubStringWithSeparatorFound(std::string_view text, std::string_view separator,
                                                            bool isLeftFind, bool isLeftSubString,
                                                            bool resultContainSeparator = false);
std::optional<std::string_view> SubStringAfterRFind(std::string_view text, std::string_view separator);

template <class T>
T EnsureConvert(std::string_view text)
{
    return StringConvertTo<T>::EnsureConvertWithType(text);
}

template <class T>
std::optional<T> ConvertToStruct(std::string_view text)
{
    return StringConvertTo<T>::TryConvertWithType(text);
}

/// 12 for "Building_3_12" and "_".
template <class T>
std::optional<T> ConvertToStructAfterRFind(std::string_view text, std::string_view separator)
{
    return ConvertToStruct<T>(SubStringAfterRFind(text, separator).value_or(""));
}

/// The text of what an optional or a pointer holds; the name, for what has one; or "Null".
std::string SafeToString(const auto& holder)
{
    if constexpr (requires { holder->Name(); }) {
        return holder ? std::string(holder->Name()) : "Null";
    } else {
        return holder ? fmt::format("{}", *holder) : "Null";
    }
}

void SafeInvoke(const auto& callback)
{
    if (callback) {
        callback();
    }
}

/// Halves go to the even neighbour.
float Round(float value, int digits);

/// Wraps into 0 .. loopNum - 1, but only once below zero.
constexpr int LoopAdd(int current, int loopNum, int addNumber)
{
    const int sum = current + addNumber;
    return loopNum == 0 ? sum : (sum < 0 ? sum + loopNum : sum) % loopNum;
}

constexpr int LoopSubtract(int current, int loopNum, int subtractNumber)
{
    return LoopAdd(current, loopNum, -subtractNumber);
}

bool IsEqualsZero(Vec3 vector);
bool IsAllAbsAxisSmaller(Vec3 vector, float limit);
bool IsApproximatelyEqual(Vec2 left, Vec2 right);
bool IsApproximatelyEqual(Vec3 left, Vec3 right, bool isIgnoreZ);

}  // namespace Velmora::Script::Utils::ExtentionHelper
