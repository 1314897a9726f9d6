/*
 * Decides by arithmetic on level numbers, listed levels and dotted versions, and keeps no state
 * between calls.
 */
#include "game/controller/LevelRules.h"

#include "Script/Utils/Global/TextUtils.h"

#include <algorithm>

namespace Velmora::LevelRules {

bool IsMilestone(int level)
{
    // The further the player is, the further apart they lie.
    const int spacing = level <= 10 ? 1 : level <= 30 ? 5 : level <= 100 ? 10 : level <= 1000 ? 100 : 1000;
    // Level 35 lies in the band spaced by 10 and fails, while 40 passes; so does 0.
    return level >= 0 && level % spacing == 0;
}

bool IsListed(std::string_view levels, int classicIndex)
{
    return std::ranges::count(TextUtils::ParseInts(levels), classicIndex + 1) > 0;
}

bool IsPromptDue(std::string_view levels, int classicIndex, bool wasAsked)
{
    const std::vector<int> numbers = TextUtils::ParseInts(levels);
    // The list must ascend, since its last number is taken as the highest.
    const bool isBeyond = !numbers.empty() && classicIndex + 1 > numbers.back();
    return isBeyond ? !wasAsked : IsListed(levels, classicIndex);
}

bool IsOlder(std::string_view version, std::string_view than)
{
    return TextUtils::ParseInts(version, ".") < TextUtils::ParseInts(than, ".");
}

}  // namespace Velmora::LevelRules
