/*
 * Builds the list of default values in layers: the plug-in's recommended values, two open-ad
 * entries, then the game's own. The later layers go through Set, so they win over an earlier entry
 * with the same key instead of adding it twice.
 */
#include "ads/config/RemoteConfigDefaults.h"

#include "ads/config/QuibRemoteConfigKeys.h"

#include <algorithm>

namespace Velmora::RemoteConfigKeys {

using Platform::NamedValues;

namespace {

void Set(NamedValues& values, std::string_view key, Platform::VendorValue value)
{
    // A replaced entry keeps its place in the list; a new one goes to the end.
    const auto found = std::ranges::find(values, key, &NamedValues::value_type::first);
    if (found == values.end()) {
        values.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

}  // namespace

NamedValues GetDefaultValues()
{
    NamedValues defaults = QuibSdk::QuibRemoteConfigKeys::RecommendedDefaultValues();
    Set(defaults, OPEN_AD_PLATFORM, 0);
    Set(defaults, OPEN_AD_BG_INTERVAL, 0);
    // Comes last, so that the game's values win.
    AddProjectDefaultValues(defaults);
    return defaults;
}

void AddProjectDefaultValues(NamedValues& defaults)
{
    Set(defaults, FIRST_INTERSTITIAL, 5);
    Set(defaults, INTERSTITIAL_INTERVAL_ENTER, 60);
    Set(defaults, INTERSTITIAL_INTERVAL_DONE, 60);
    Set(defaults, INTERSTITIAL_INTERVAL_RETRY, 60);
    Set(defaults, RATE_SHOW, "8,18,30");
    Set(defaults, FACEBOOK_SHOW, "63, 183, 377");
    Set(defaults, NOTICE_SIGN_SHOW, "101, 500, 1000");
    Set(defaults, SMASH_THE_CAR_INTERVAL, 77);
    Set(defaults, OPEN_AD_PLATFORM, 0);
}

}  // namespace Velmora::RemoteConfigKeys
