// The keys of what analytics knows about a player.
#pragma once

#include <string_view>

namespace Velmora::AnalyticsUserProperties {

// Analytics stores values under the text, not the constant's name. Changing a text therefore
// starts a separate property and leaves earlier values under the old one.
inline constexpr std::string_view MAX_LEVEL = "max_lv";
inline constexpr std::string_view COIN_COUNT = "coin_count";
inline constexpr std::string_view GEM_COUNT = "gem_count";
inline constexpr std::string_view SKIN_CAR = "skin_car";
inline constexpr std::string_view SKIN_EXHAUST = "skin_exhaust";
inline constexpr std::string_view SKIN_THEME = "skin_theme";
inline constexpr std::string_view SKIN_GUARD = "skin_guard";
inline constexpr std::string_view BUILDINGS = "buildings";
// Here, on the next line and in MAX_LEVEL the text differs from the constant's name, so look up
// both.
inline constexpr std::string_view AD_LTV = "lt_ad_value";
inline constexpr std::string_view LOGIN_DAYS = "lt_login_days";
inline constexpr std::string_view STREAK_LOGIN_DAYS = "streak_login_days";
inline constexpr std::string_view MAX_STREAK_LOGIN_DAYS = "max_streak_login_days";

}  // namespace Velmora::AnalyticsUserProperties
