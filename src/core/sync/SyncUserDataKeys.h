// The keys of the document that follows the account from device to device.
#pragma once

#include <string_view>

namespace Velmora::SyncUserDataKeys {

inline constexpr std::string_view LEVEL = "lv";
inline constexpr std::string_view COMPLETED_CLASSIC = "classic";
inline constexpr std::string_view COMPLETED_BOSS = "boss";
inline constexpr std::string_view COINS = "coins";
inline constexpr std::string_view GEMS = "gems";

// Sets of the skins that the player owns.
inline constexpr std::string_view CARS = "cars";
inline constexpr std::string_view THEMES = "themes";
inline constexpr std::string_view EXHAUSTS = "exhausts";
inline constexpr std::string_view MEN = "men";

/// A dictionary of `BUILDING_CITY`, an index, and `BUILDING_LEVELS`, that city's levels joined by commas.
inline constexpr std::string_view BUILDING = "building";
inline constexpr std::string_view BUILDING_CITY = "city";
inline constexpr std::string_view BUILDING_LEVELS = "lvs";
/// A dictionary from each gem building to its level.
inline constexpr std::string_view BUILDING_GEM_LEVELS = "gem_lvs";

/// The gems paid at the level in play: a dictionary of that level's "lv" and its "gems". It stays on this device,
/// whose lot they were taken from.
inline constexpr std::string_view LEVEL_GEMS = "lv_gems";

/// Claims whose money is here but whose record may not yet be in the preferences: a dictionary from each record's
/// preference key to a dictionary from each value claimed, a redeemed code or what the record stores, to the "coins"
/// and "gems" that it paid. It stays on this device.
inline constexpr std::string_view CLAIMS = "claims";

/// Prizes that a saved change has won and a panel has yet to pay: a dictionary from each prize's name to its "coins"
/// with their "coin_way", and its "gems" with their "gem_way". It stays on this device.
inline constexpr std::string_view PRIZES = "prizes";

/// What this device has added to its balances that the server may not hold yet: a dictionary from a balance's key,
/// "coins" or "gems", to the amount. A merge that takes a balance from the server adds its amount again, and an upload
/// of the balance that the server accepts takes it off. It stays on this device.
inline constexpr std::string_view UNSENT = "unsent";

}  // namespace Velmora::SyncUserDataKeys
