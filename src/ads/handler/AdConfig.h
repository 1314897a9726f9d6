// The table of ad units: a banner, an interstitial and a rewarded video on each mediation platform.
#pragma once

#include "ads/handler/AdData.h"

#include <vector>

/// The identifiers come from the settings. Every look-up asks the plug-in which platform it runs on now.
namespace Velmora::QuibSdk::AdConfig {

const std::string& AndroidAppAdId();
std::vector<AdData> AndroidAdDataList();
const std::string& IosAppAdId();
std::vector<AdData> IOSAdDataList();

std::vector<AdData> AdUnitConfigArray();
std::vector<AdData> CurrMediationAdUnitConfigArray();
std::vector<AdData> OppMediationAdUnitConfigArray();

// These find only the units of the current platform.
std::optional<AdData> GetAdData(const AdType& adType);
std::optional<AdData> GetAdDataById(std::string_view adUnitId);
const AdType* GetAdTypeById(std::string_view adUnitId);

}  // namespace Velmora::QuibSdk::AdConfig
