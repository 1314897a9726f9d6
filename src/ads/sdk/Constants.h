// The ad plug-in's enumerations, and the numbers that stand for them in its calls.
#pragma once

#include "core/services/IAdRules.h"
#include "platform/base/EnumNames.h"

#include <optional>
#include <string>

namespace Velmora::QuibSdk {

/// Where in the game an ad was asked for, if the caller says.
using Placement = std::optional<std::string>;

enum class Mediation { Max, Admob };
VELMORA_ENUM(Mediation, Max, Admob);

enum class AdPosition {
    BottomCenter,
    Centered,
    TopCenter,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterRight,
    TopLeft,
    TopRight,
};

enum class LoadAdStatus { Idle, Loading, Success, Showing, Shown, Failed };

namespace QuibKeywordType {

inline constexpr int None = 0;
inline constexpr int Channel = 1;
inline constexpr int Campaign = 2;
inline constexpr int UserGroup = 4;
inline constexpr int DeepUser = 8;
inline constexpr int All = Channel | Campaign | UserGroup | DeepUser;

}  // namespace QuibKeywordType

/// Why the game held an ad back.
namespace QuibAdShowLimitation {

inline constexpr char ADNotReady[] = "Ad Not Ready";
inline constexpr char RemoveAdsByPurchase[] = "Remove ads by purchasing";

}  // namespace QuibAdShowLimitation

namespace Extensions {

constexpr int ToInt(AdPosition position)
{
    return position > AdPosition::BottomCenter && position <= AdPosition::TopRight ? static_cast<int>(position) : 0;
}

constexpr int ToInt(Mediation mediation)
{
    return mediation == Mediation::Admob ? 1 : 0;
}

constexpr int ToInt(CountedEvent event)
{
    return event >= CountedEvent::Top10 && event <= CountedEvent::Top60 ? static_cast<int>(event) + 1 : -1;
}

constexpr Mediation ToMediation(int platformCode)
{
    return platformCode == 1 ? Mediation::Admob : Mediation::Max;
}

constexpr Mediation RemoteConfig2Mediation(int style)
{
    return ToMediation(style);
}

}  // namespace Extensions

}  // namespace Velmora::QuibSdk
