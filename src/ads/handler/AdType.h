// The kinds of ad that the game can ask for. Two kinds are the same only if they are the same object.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::QuibSdk {

class AdType {
public:
    struct Banner {
        static const AdType Default;
    };
    struct Interstitial {
        static const AdType Default;
    };
    struct RewardedVideo {
        static const AdType MainRewarded;
    };
    struct MRec {
        static const AdType Default;
    };

    constexpr AdType(std::string_view family, std::string_view value) : _family(family), _value(value) {}
    AdType(const AdType&) = delete;

    std::string_view Value() const { return _value; }
    /// "Banner_Default".
    std::string ToString() const { return std::string(_family).append("_").append(_value); }

private:
    std::string_view _family;
    std::string_view _value;
};

inline constexpr AdType AdType::Banner::Default{"Banner", "Default"};
inline constexpr AdType AdType::Interstitial::Default{"Interstitial", "Default"};
inline constexpr AdType AdType::RewardedVideo::MainRewarded{"RewardedVideo", "MainRewarded"};
inline constexpr AdType AdType::MRec::Default{"MRec", "Default"};

}  // namespace Velmora::QuibSdk
