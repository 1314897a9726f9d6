// One building of the city table: its kind, what its upgrades cost and what finishing it pays.
#pragma once

#include "platform/base/EnumNames.h"

#include <string>
#include <vector>

namespace Velmora {

/// Coin buildings decide when a city is finished. Gem buildings are optional.
enum class BuildCostType { Coin, Gem };
VELMORA_ENUM(BuildCostType, Coin, Gem);

/// In lower case, these are the names of the buildings' pictures.
enum class BuildingType {
    Unknown = -1,
    Apartment,
    Gas,
    Hamburg,
    House_blue,
    House_cyan,
    House_red,
    House_yellow,
    Residential_blue,
    Residential_green,
    Residential_orange,
    Residential_red,
    Shop,
    Villa,
    Gym,
    Hotel,
    Office,
    Apartment_2,
    Community_Blue,
    Community_Red,
    Community_Yellow,
    FootBall,
    Supermarket,
    Tower,
    Bar,
    Wooden_House_Red,
    Wooden_House_Yellow,
    Wooden_House_Blue,
    Seaside_Shop,
    Food_Store,
    Thatched_Cottage,
    Build_Fountain,
    Build_Fountain_2
};
VELMORA_ENUM(BuildingType, Unknown, Apartment, Gas, Hamburg, House_blue, House_cyan, House_red, House_yellow,
             Residential_blue, Residential_green, Residential_orange, Residential_red, Shop, Villa, Gym, Hotel, Office,
             Apartment_2, Community_Blue, Community_Red, Community_Yellow, FootBall, Supermarket, Tower, Bar,
             Wooden_House_Red, Wooden_House_Yellow, Wooden_House_Blue, Seaside_Shop, Food_Store, Thatched_Cottage,
             Build_Fountain, Build_Fountain_2);

struct BuildSetting {
    /// The price of leaving each level. Level 0 is the empty plot.
    std::vector<int> UpgradePrices;
    BuildingType Type = BuildingType::Apartment;
    BuildCostType CostType = BuildCostType::Coin;
    /// Paid at the top level, in the currency that the building does not cost.
    int Reward = 0;

    int GetMaxLevel() const { return static_cast<int>(UpgradePrices.size()); }
    bool IsCostCoin() const { return CostType == BuildCostType::Coin; }
    bool IsCostGem() const { return CostType == BuildCostType::Gem; }
    /// Without a level: "house_red".
    std::string GetBuildResourceName() const;
};

}  // namespace Velmora
