/*
 * Checks the table of cities and buildings: how it is read from JSON, what it answers for ids it
 * does not hold, and how it spreads cities over scenes. The last test compares the table with the
 * scene files and building pictures, so a change to one without the other fails here.
 */
#include "city/BuildManager.h"
#include "city/buildings/Building.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "platform/base/Json.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using namespace testing;
using CityTable = GameTest;

// A type or cost may be a name or a number, and a missing one takes its default: the third
// building becomes an apartment paid for in coins.
TEST_F(CityTable, ReadsEnumerationsByNameOrNumberAndFillsInWhatIsMissing)
{
    const auto city = Json::parse(R"({"UnlockSetting": [
        {"UpgradePrices": [1, 2, 3], "Type": "Wooden_House_Red", "CostType": 1, "Reward": 9},
        {"UpgradePrices": [], "Type": 20, "CostType": "Coin"},
        {"UpgradePrices": [5, 5]}]})")
                          .get<CityConfig>();
    std::vector<std::string> names;
    std::ranges::transform(city.UnlockSetting, std::back_inserter(names), &BuildSetting::GetBuildResourceName);
    EXPECT_THAT(names, ElementsAre("wooden_house_red", "football", "apartment"));
    // The first building costs gems, so two of three count. The upgrades add up to 3 + 0 + 2, one
    // for each price.
    EXPECT_EQ(city.GetTotalCoinBuildingCount(), 2);
    EXPECT_EQ(city.GetTotalUpgradeCount(), 5);

    // There is no default for the list of buildings or for the prices, and an unknown type name is
    // an error rather than the default type.
    for (const char* faulty :
         {"{}", R"({"UnlockSetting": [{}]})", R"({"UnlockSetting": [{"UpgradePrices": [], "Type": "Castle"}]})"}) {
        EXPECT_ANY_THROW(Json::parse(faulty).get<CityConfig>()) << faulty;
    }
}

// Ids just outside either end, -1 and 25, give null and a count of -1. A loop up to that count
// does not run, but code that adds counts up has to check for it.
TEST_F(CityTable, HasNothingOutsideItself)
{
    CityConfigData& table = CityConfigData::Ins();
    for (const int cityId : {-1, 25}) {
        EXPECT_EQ(table.GetCityConfigById(cityId), nullptr);
        EXPECT_EQ(table.GetTotalBuildingCount(cityId), -1);
        EXPECT_EQ(table.GetTotalCoinBuildingCount(cityId), -1);
    }
    EXPECT_EQ(table.GetBuildSetting(0, 99), nullptr);
    EXPECT_FALSE(table.IsGemBuilding(0, 99));
}

// The first three scenes hold six cities each and the last one seven, 18 to 24, so 23 is not the
// end of its scene. Ids outside the table fall to the nearest scene, and 25 is not the last city
// of any.
TEST_F(CityTable, SpreadsTheCitiesOverFourScenes)
{
    for (const auto& [city, scene, isLast] : {std::tuple{-1, 0, false},
                                              {5, 0, true},
                                              {6, 1, false},
                                              {17, 2, true},
                                              {18, 3, false},
                                              {23, 3, false},
                                              {24, 3, true},
                                              {25, 3, false}}) {
        EXPECT_EQ(BuildManager::GetSceneId(city), scene) << city;
        EXPECT_EQ(BuildManager::IsLastCityInCurScene(city), isLast) << city;
    }
}

// The expected list runs by city and then by id, and the lists are compared in order. A building
// that is present but misplaced in the scene's tree therefore fails too.
TEST_F(CityTable, EverySceneHoldsItsBuildingsInOrderAndEveryLevelHasAPicture)
{
    StartManagers<BuildManager>();
    for (int scene = 0; scene < BuildManager::GetSceneCount(); ++scene) {
        std::vector<std::string> expected;
        for (const CityConfig* city : BuildManager::GetCityConfigsOf(scene)) {
            for (int id = 0; id < city->GetTotalBuildingCount(); ++id) {
                expected.push_back(Building::GetIndexStr(scene, city->CityId, id));
                // Levels count from 1 up to and including the top one, since each level that can
                // be bought needs its own picture.
                for (int level = 1; level <= city->UnlockSetting[id].GetMaxLevel(); ++level) {
                    EXPECT_TRUE(Building::GetBuildingSprite({city->CityId, id}, level)) << expected.back();
                }
            }
        }
        // The buildings are read from the loaded template itself, without entering the scene.
        const auto source = Assets::Load<Template>(fmt::format("City/Scenes/City {}.scene", scene));
        std::vector<std::string> placed;
        for (const Building* building : source->Root().GetAllInChildren<Building>()) {
            placed.push_back(building->IndexStr());
            // The id worked out from the node must agree with the one in the building's data.
            EXPECT_EQ(Building::ConvertIndexFromTf(&building->GetNode()), building->Data().Id);
        }
        EXPECT_EQ(placed, expected);
    }
}

}  // namespace
}  // namespace Velmora
