// The ad plug-in's keys of the remote configuration.
#pragma once

#include "platform/vendor/VendorValues.h"

#include <string_view>

namespace Velmora::QuibSdk::QuibRemoteConfigKeys {

// The quoted text is the key itself: a constant can be renamed along with its uses, but a changed
// text names another remote value.
inline constexpr char AdValueRemoteConfigTop10[] = "s_ad_top10percent";
inline constexpr char AdValueRemoteConfigTop20[] = "s_ad_top20percent";
inline constexpr char AdValueRemoteConfigTop30[] = "s_ad_top30percent";
inline constexpr char AdValueRemoteConfigTop40[] = "s_ad_top40percent";
inline constexpr char AdValueRemoteConfigTop50[] = "s_ad_top50percent";
inline constexpr char AdValueRemoteConfigTop60[] = "s_ad_top60percent";
inline constexpr char AdSdkEventLevel[] = "adsdk_log_level";
inline constexpr char AdMediationPlatform[] = "ad_md_style";
// Spelled with capitals, unlike the keys around it. Set in RemoteConfigDefaults.cpp compares keys
// by their exact spelling.
inline constexpr char DepthUserLevel[] = "DepthUserLevel";
inline constexpr char AdSdkKeywordType[] = "adsdk_keyword_type";
inline constexpr char AdSdkLtvMedium[] = "adsdk_ltv_medium";
inline constexpr char AdSdkLtvHigh[] = "adsdk_ltv_high";
inline constexpr char AdSdkDaysOfNewUser[] = "adsdk_days_of_new_user";
/// It has no default.
inline constexpr char AdSdkUacCampaign[] = "adsdk_uac_campaign";

// Each key must stand here once: Set replaces the first entry that has the key, so a second one
// would keep its old value.
inline Platform::NamedValues RecommendedDefaultValues()
{
    // The values fall from 0.4 for Top10 to 0.05 for Top60.
    return {
        {AdValueRemoteConfigTop10, 0.4},
        {AdValueRemoteConfigTop20, 0.3},
        {AdValueRemoteConfigTop30, 0.2},
        {AdValueRemoteConfigTop40, 0.1},
        {AdValueRemoteConfigTop50, 0.08},
        {AdValueRemoteConfigTop60, 0.05},
        {AdSdkEventLevel, 0},
        {AdMediationPlatform, 0},
        {DepthUserLevel, 400},
        {AdSdkKeywordType, 0},
        {AdSdkLtvMedium, 0.5},
        {AdSdkLtvHigh, 2.0},
        {AdSdkDaysOfNewUser, 1},
    };
}

}  // namespace Velmora::QuibSdk::QuibRemoteConfigKeys
