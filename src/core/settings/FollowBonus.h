// The reward for following the game's page. The settings offer it; the panel that pays it lives above the core.
#pragma once

#include <string_view>

namespace Velmora::FollowBonus {

inline constexpr int Gems = 20;
inline constexpr std::string_view PanelPath = "Facebook/Prefab/GemBonusPanel.prefab";

}  // namespace Velmora::FollowBonus
