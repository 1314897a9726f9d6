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

/// The claims whose money the balances hold: a set of each claim's id. An upload that carries a claim's money carries
/// its id too, so that a copy from the server that holds the id holds the money, and one that lacks it lacks the money.
inline constexpr std::string_view CLAIM_IDS = "claim_ids";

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

/// The claims whose money the server may not hold yet: a dictionary from each claim's id, as in `CLAIM_IDS`, to what it
/// added to the balances, a dictionary from a balance's key, "coins" or "gems", to the amount. A merge that takes a
/// balance from a copy that lacks the id adds the amount again; a copy that holds the id, or an upload of it that the
/// server accepts, takes the claim off. It stays on this device.
inline constexpr std::string_view UNSENT = "unsent";

/// The id of the account whose progress the document holds: the one that it was last merged with, or the one under
/// which the device first saved it. Missing in a document that holds nobody's progress yet, and in one of an earlier
/// version, which takes the device's account as it is loaded. It stays on this device.
inline constexpr std::string_view OWNER = "owner";

/// What this device knows of the saves that a start could not read and kept under names of their own: a dictionary
/// from each kept file's name to a dictionary of the "owner" of the document that the start went on with, the account
/// to which the kept one belongs unless it says otherwise itself, and, once it has been taken into the document, the
/// "given" MD5 digest of its bytes, so that it is never taken twice. It stays on this device.
inline constexpr std::string_view KEPT = "kept";

}  // namespace Velmora::SyncUserDataKeys
