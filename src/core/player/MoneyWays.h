// Why money was earned or spent. The names go out with the money events.
#pragma once

#include "platform/base/EnumNames.h"

namespace Velmora {

// The numbers differ between the enums even where names agree: FinishCity is 6 here and 5 in
// GemEarnWay, so don't cast between them.
enum class CoinEarnWay {
    Cheat,
    Box,
    BoxVideo,
    Boss,
    Classic,
    RewardVideo,
    FinishCity,
    Bonus,
    AppUpdateReward,
    SmashTheCar,
    FullBuilding
};
// Repeats the enumerators in order; a new way has to be added to both lists.
VELMORA_ENUM(CoinEarnWay, Cheat, Box, BoxVideo, Boss, Classic, RewardVideo, FinishCity, Bonus, AppUpdateReward,
             SmashTheCar, FullBuilding);

enum class CoinUseWay { Cheat, Skip, Revive, BuyExhaustSkin, BuyCarSkin, BuyTheme, BuyGuard, UpgradeBuild };
VELMORA_ENUM(CoinUseWay, Cheat, Skip, Revive, BuyExhaustSkin, BuyCarSkin, BuyTheme, BuyGuard, UpgradeBuild);

enum class GemEarnWay { TargetCar, FullBuilding, FollowFacebook, AppUpdateReward, Cheat, FinishCity, SmashTheCar };
VELMORA_ENUM(GemEarnWay, TargetCar, FullBuilding, FollowFacebook, AppUpdateReward, Cheat, FinishCity, SmashTheCar);

// A theme is BuyThemeSkin here but BuyTheme in CoinUseWay, so events differ by currency.
enum class GemUseWay { BuyCarSkin, BuyThemeSkin, BuyGuard, Cheat, UpgradeBuild };
VELMORA_ENUM(GemUseWay, BuyCarSkin, BuyThemeSkin, BuyGuard, Cheat, UpgradeBuild);

}  // namespace Velmora
