// On which levels the game reports, asks or gives something.
#pragma once

#include <string_view>

namespace Velmora::LevelRules {

/// Whether winning this level number is reported as a stage cleared.
bool IsMilestone(int level);

/// Whether a list such as "8,18,30", which counts from 1, names this classic level.
bool IsListed(std::string_view levels, int classicIndex);

/// On the listed levels; beyond the last of them, for a player who has never been asked.
bool IsPromptDue(std::string_view levels, int classicIndex, bool wasAsked);

/// Compares dotted numbers part by part: "1.1.10" is newer than "1.1.9".
bool IsOlder(std::string_view version, std::string_view than);

}  // namespace Velmora::LevelRules
