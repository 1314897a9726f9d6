// The game's own keys of the remote configuration.
#pragma once

#include <string_view>

namespace Velmora::RemoteConfigKeys {

/// The level index from which interstitial and app-open ads may show.
inline constexpr std::string_view FIRST_INTERSTITIAL = "first_interstitial";

// Seconds since the last full-screen ad; a negative value turns the placement off.
inline constexpr std::string_view INTERSTITIAL_INTERVAL_ENTER = "interstitial_interval_enter";
inline constexpr std::string_view INTERSTITIAL_INTERVAL_DONE = "interstitial_interval_done";
inline constexpr std::string_view INTERSTITIAL_INTERVAL_RETRY = "interstitial_interval_retry";

// Level numbers joined by commas.
inline constexpr std::string_view RATE_SHOW = "rate_interval";
inline constexpr std::string_view FACEBOOK_SHOW = "facebook_show";
inline constexpr std::string_view NOTICE_SIGN_SHOW = "notice_sign_interval";

/// Levels between two offers of the mini-game.
inline constexpr std::string_view SMASH_THE_CAR_INTERVAL = "smash_the_car_interval";

inline constexpr std::string_view OPEN_AD_PLATFORM = "ad_open";
inline constexpr std::string_view OPEN_AD_BG_INTERVAL = "ad_open_bg_interval";

}  // namespace Velmora::RemoteConfigKeys
