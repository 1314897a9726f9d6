/*
 * Cuts strings at a separator and does tolerant arithmetic on numbers and vectors, with no stored
 * state. The substrings are views into the caller's text, so that text must outlive them. The
 * three-axis comparison builds on the two-axis one.
 */
#include "Script/Utils/Extention/ExtentionHelper.Values.h"

#include "Script/Utils/Global/MathExtension.h"

#include <cmath>

namespace Velmora::Script::Utils::ExtentionHelper {

std::optional<std::string_view> SubStringWithSeparatorFound(std::string_view text, std::string_view separator,
                                                            bool isLeftFind, bool isLeftSubString,
                                                            bool resultContainSeparator)
{
    const std::size_t begin = isLeftFind ? text.find(separator) : text.rfind(separator);
    if (begin == text.npos) {
        return std::nullopt;
    }
    const std::size_t end = begin + separator.size();
    // For "Building_3_12" cut at the last "_", begin is 10 and end 11: the left part is
    // "Building_3", the right "12". A separator at the very end gives an empty view, not nullopt.
    return isLeftSubString ? text.substr(0, resultContainSeparator ? end : begin)
                           : text.substr(resultContainSeparator ? begin : end);
}

std::optional<std::string_view> SubStringAfterRFind(std::string_view text, std::string_view separator)
{
    return SubStringWithSeparatorFound(text, separator, false, false);
}

float Round(float value, int digits)
{
    // Negative digits work too: -2 makes the scale 0.01, so 1234 becomes 1200.
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

bool IsEqualsZero(Vec3 vector)
{
    constexpr float Tolerance = 0.00001f;
    return glm::dot(vector, vector) < Tolerance * Tolerance;
}

bool IsAllAbsAxisSmaller(Vec3 vector, float limit)
{
    // The comparison is strict, so a limit of 0 refuses every vector. The sign of the limit is
    // ignored.
    return glm::all(glm::lessThan(glm::abs(vector), Vec3(std::abs(limit))));
}

bool IsApproximatelyEqual(Vec2 left, Vec2 right)
{
    return MathExtension::Approximately(left.x, right.x) && MathExtension::Approximately(left.y, right.y);
}

bool IsApproximatelyEqual(Vec3 left, Vec3 right, bool isIgnoreZ)
{
    return IsApproximatelyEqual(Vec2(left), Vec2(right)) &&
           (isIgnoreZ || MathExtension::Approximately(left.z, right.z));
}

}  // namespace Velmora::Script::Utils::ExtentionHelper
