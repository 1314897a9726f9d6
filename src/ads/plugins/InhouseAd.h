// The plug-in that shows the publisher's own interstitials and rewarded videos.
#pragma once

#include "engine/base/Signal.h"

#include <string>
#include <string_view>

namespace Velmora::InhouseAd {

inline constexpr char PluginClass[] = "com.corvex.ad.CorvexAds";

inline Signal<> OnInterstitialShowCallback;
inline Signal<> OnInterstitialCloseCallback;
inline Signal<> OnRewardedVideoShowCallback;
inline Signal<> OnRewardedVideoCloseCallback;

void Initialize(std::string_view targetPkg, std::string_view videoUrl);
/// Not in the first half minute of a run.
bool IsReady();
void ShowInterstitial();
void ShowRewardedVideo();

/// Takes `{"evt": "SHOW", "format": "Rewarded"}` and its like, and ignores anything else.
void HandleEvent(std::string_view message);

}  // namespace Velmora::InhouseAd
