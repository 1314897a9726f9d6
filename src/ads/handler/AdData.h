// One ad unit of the publisher's account.
#pragma once

#include "ads/handler/AdType.h"
#include "ads/sdk/Constants.h"

#include <variant>

namespace Velmora::QuibSdk {

struct BannerData {
    AdPosition BannerPosition = AdPosition::BottomCenter;
};

struct MRecData {
    AdPosition MrecPosition = AdPosition::BottomCenter;
};

struct InterstitialData {};
struct RewardedVideoData {};

struct AdData {
    /// This, not the kind, decides how the unit is loaded, shown and destroyed.
    std::variant<BannerData, InterstitialData, RewardedVideoData, MRecData> Format;
    const AdType* Type = nullptr;
    std::string Id;
    QuibSdk::Mediation Mediation = QuibSdk::Mediation::Max;
    bool AutoLoad = true;

    template <class Data>
    bool Is() const
    {
        return std::holds_alternative<Data>(Format);
    }
};

}  // namespace Velmora::QuibSdk
