/*
 * Runs the build manager against prepared saves and checks which buildings are for sale, how
 * cities follow one another and what reaches the disk. A test writes a save through StartWith,
 * changes it with UpgradeBuilding or directly in the synced document, and then reads levels and
 * states back. Starting the managers a second time shows what was stored rather than what was in
 * memory. The last tests put an older CityData.json beside the save and follow it until it is
 * imported, left alone or set aside.
 */
#include "city/BuildManager.h"
#include "platform/base/Json.h"
#include "platform/storage/FileFaults.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

using namespace testing;
using enum BuildingState;

/// The first city has five coin buildings and then a gem building, each of three levels.
class CityProgress : public GameTest {
protected:
    // Looked up anew at each call, so that a test holds no reference across a restart of the
    // managers.
    static BuildManager& Build() { return Managers::Build(); }

    // The save is written while no manager runs, so the managers started afterwards begin from it
    // and not from an earlier case.
    void StartWith(std::string_view save)
    {
        StopManagers();
        WriteSave(save);
        StartManagers<BuildManager>();
    }

    // States in order of building id. For a city outside the table the building count is -1, so
    // the loop does not run and the result is empty.
    static std::vector<BuildingState> StatesOf(int cityId)
    {
        std::vector<BuildingState> states;
        for (int id = 0; id < CityConfigData::Ins().GetTotalBuildingCount(cityId); ++id) {
            states.push_back(BuildData{cityId, id}.GetState());
        }
        return states;
    }

    /// "2: 3 1 0" for the current city and its first three buildings.
    static std::string Summary()
    {
        // Also works for city 25, one past the table, whose levels read as 0.
        const int city = Build().GetCurrentCityId();
        return fmt::format("{}: {} {} {}", city, Build().GetBuildingLevel(city, 0), Build().GetBuildingLevel(city, 1),
                           Build().GetBuildingLevel(city, 2));
    }

    // The place where the import looks at a start. A test has to write the file before it starts
    // the managers.
    std::filesystem::path LegacyFile() { return Outside().Data.Path() / "CityData.json"; }
};

// Buildings 0 to 2 form the first group and 3 and 4 the second, while gem building 5 is for sale
// from the start. Unlock covers a building at level 2 of 3 as well as a finished one.
TEST_F(CityProgress, OpensBuildingsInGroupsAndCitiesInTurn)
{
    StartWith("{}");
    EXPECT_THAT(StatesOf(0), ElementsAre(CanBuy, CanBuy, CanBuy, Lock, Lock, CanBuy));
    EXPECT_FALSE(Build().IsHavingBuildingInFirstCity());

    StartWith(R"({"building": {"city": 0, "lvs": "3,3,2"}})");
    // Building 2 still lacks a level, which keeps the second group locked. The upgrade to 3 opens
    // it.
    EXPECT_THAT(StatesOf(0), ElementsAre(Unlock, Unlock, Unlock, Lock, Lock, CanBuy));
    EXPECT_FALSE(Build().IsCurCityBuildingGroupBuildJustStart());
    Build().UpgradeBuilding({0, 2});
    EXPECT_THAT(StatesOf(0), ElementsAre(Unlock, Unlock, Unlock, CanBuy, CanBuy, CanBuy));
    // True only between the opening of a group and its first purchase: level 1 of building 4 ends
    // it.
    EXPECT_TRUE(Build().IsCurCityBuildingGroupBuildJustStart());
    Build().UpgradeBuilding({0, 4});
    EXPECT_FALSE(Build().IsCurCityBuildingGroupBuildJustStart());
    EXPECT_THAT(StatesOf(1), Each(Lock));
}

// Buys in order of id, so a group that opened too late would show up as a locked building in the
// middle of the loop.
TEST_F(CityProgress, AllCitiesCanBeFinishedByBuyingOnlyWhatIsForSale)
{
    StartWith("{}");
    for (int city = 0; city < 25; ++city) {
        ASSERT_EQ(Build().GetCurrentCityId(), city);
        ASSERT_FALSE(Build().IsCityFullOfCoinBuildingMaxLevel(city));
        // The setting is null past the last id, which ends the loop.
        for (BuildData building{city, 0}; building.UnlockSetting(); ++building.Id) {
            // Gem buildings are passed over: a city counts as finished without them.
            while (!building.IsGemBuilding() && !building.IsMaxLevel()) {
                ASSERT_FALSE(building.IsLocked()) << city << "," << building.Id;
                // None of the three numbers is negative, so their sum is 0 only for the first
                // level of building 0 in city 0, the one free purchase.
                EXPECT_EQ(building.GetUpgradePrice() == 0, city + building.Id + building.Level() == 0);
                Build().UpgradeBuilding(building);
            }
        }
    }
    EXPECT_TRUE(Build().IsSceneCompleted(3));
    EXPECT_THAT(Analytics().Events, Contains(StartsWith("City_finish_block")).Times(24));
    // Finishing the last city leaves the current one at 24. The next start moves it to 25, which
    // still belongs to scene 3.
    EXPECT_EQ(Build().GetCurrentCityId(), 24);

    StartManagers<BuildManager>();
    EXPECT_EQ(Build().GetCurrentCityId(), 25);
    EXPECT_EQ(Build().CurSceneId(), 3);
    EXPECT_FALSE(Build().IsAnyBuildingCanUpgrade());
}

// Coin levels are stored as one list for the current city, gem levels by "city,id". That is why
// the gem building of finished city 0 can still rise while city 1 is current.
TEST_F(CityProgress, SavesBothKindsOfLevelAndCountsThem)
{
    // With no coins the upgrades below still go through: UpgradeBuilding does not refuse for want
    // of money.
    StartWith(R"({"coins": 0, "building": {"city": 1, "lvs": "1"}})");
    Build().UpgradeBuilding({1, 2});
    Build().UpgradeBuilding({0, 5});
    StartManagers<BuildManager>();
    // Building 1 was not bought, and its 0 keeps the level of building 2 in the third place.
    EXPECT_EQ(*Managers::SyncData().GetDictionary("building"), Json::parse(R"({"city": 1, "lvs": "1,0,1"})"));
    EXPECT_EQ(*Managers::SyncData().GetDictionary("gem_lvs"), Json::parse(R"({"0,5": 1})"));
    EXPECT_EQ(Build().GetTotalUnlockBuildingCount(), 6 + 2 + 1);
    EXPECT_EQ(Build().GetAllUpgradeCount(), 18 + 2 + 1);

    EXPECT_FALSE(Build().IsAnyBuildingCanUpgrade());
    // Exactly the price of one building is enough to make an upgrade possible.
    Player().RewardCoins(BuildData{1, 1}.GetUpgradePrice(), CoinEarnWay::Cheat);
    EXPECT_TRUE(Build().IsAnyBuildingCanUpgrade());
}

TEST_F(CityProgress, MakesSenseOfAnyStoredProgress)
{
    // Of the first list, -4 becomes 0, 99 becomes the top level 3, and building 2 reads 1 although
    // x stands in its place. A list that is no string counts as empty, and the city is held
    // between 0 and 25. Five finished coin buildings move the player on to city 1 at the start.
    for (const auto& [stored, summary] : {std::pair{R"({"city": 2, "lvs": "-4,99,x,1"})", "2: 0 3 1"},
                                          {R"({"city": -3, "lvs": 7})", "0: 0 0 0"},
                                          {R"({"city": 400, "lvs": "1"})", "25: 0 0 0"},
                                          {R"({"city": 0, "lvs": "3,3,3,3,3"})", "1: 0 0 0"}}) {
        StartWith(fmt::format(R"({{"building": {}}})", stored));
        EXPECT_EQ(Summary(), summary) << stored;
    }
}

// After a merge each gem building keeps the higher of the level in memory and the one in the
// document: 1 against 3 gives 3, and 2 against 1 stays 2.
TEST_F(CityProgress, KeepsTheLargerGemLevelAfterAMerge)
{
    StartWith(R"({"gem_lvs": {"0,5": 1, "1,6": 2}})");
    SyncDataManager& sync = Managers::SyncData();
    sync.SetDictionaryIntMember("gem_lvs", "0,5", 3);
    sync.SetDictionaryIntMember("gem_lvs", "1,6", 1);
    sync.OnDataUpdated.Emit();
    EXPECT_EQ(Build().GetBuildingLevel(0, 5), 3);
    EXPECT_EQ(Build().GetBuildingLevel(1, 6), 2);

    // Deleting the data must not go through the same rule, or the old level 3 would outlive it.
    sync.DeleteAll();
    EXPECT_EQ(Build().GetBuildingLevel(0, 5), 0);
}

// Each case gives the legacy file, the stored progress, the summary after a restart and what
// becomes of the file.
TEST_F(CityProgress, ImportsTheLegacyFileOnlyWhenThatLosesNothingAndSetsADamagedOneAside)
{
    enum class Fate { Imported, Stays, SetAside };
    using enum Fate;
    constexpr char Legacy[] = R"({"Cities": {"0": {"CityId": 0, "Buildings": [{"Id": 0, "Level": 3}]},
        "1": {"CityId": 1, "Buildings": [{"Id": 0, "Level": 2}, {"Id": 1, "Level": 1}]}}})";
    // The file goes once its progress is taken over, or when the stored city is further on, as 2
    // is against 1. In the third case each side has something the other lacks, level 3 of building
    // 0 against level 1 of building 1, so the stored levels win and the file stays. It also stays
    // for an unknown building id or when empty. A city without a building list, or text that is
    // not JSON, is set aside. A level too large for an integer counts as 0 without spoiling its
    // neighbour.
    for (const auto& [file, stored, summary, fate] :
         {std::tuple<const char*, const char*, const char*, Fate>{Legacy, "{}", "1: 2 1 0", Imported},
          {Legacy, R"({"city": 2, "lvs": "1"})", "2: 1 0 0", Imported},
          {Legacy, R"({"city": 1, "lvs": "3"})", "1: 3 0 0", Stays},
          {R"({"Cities": {"0": {"Buildings": [{"Id": 40, "Level": 1}]}}})", "{}", "0: 0 0 0", Stays},
          {R"({"Cities": {"0": {"CityId": 0}}})", R"({"lvs": "1"})", "0: 1 0 0", SetAside},
          {"not JSON", "{}", "0: 0 0 0", SetAside},
          {"", "{}", "0: 0 0 0", Stays},
          {R"({"Cities": {"0": {"Buildings": [{"Id": 0, "Level": 1e308}, {"Id": 1, "Level": 2}]}}})", "{}", "0: 0 2 0",
           Imported}}) {
        SCOPED_TRACE(fmt::format("{} over {}", file, stored));
        const std::filesystem::path damaged = LegacyFile().native() + ".damaged";
        // A damaged file left by an earlier case would otherwise be taken for this one's.
        std::filesystem::remove(damaged);
        ASSERT_FALSE(Platform::Files::Write(LegacyFile(), std::string_view(file)));
        StartWith(fmt::format(R"({{"building": {}}})", stored));
        // The legacy file is dropped only after the save has been written, so the check waits for
        // that and one frame more.
        while (Managers::SyncData().IsDirty()) {
            RunFrame();
        }
        RunFrame();
        EXPECT_EQ(Platform::Files::ReadText(LegacyFile()), fate == Stays ? std::optional(file) : std::nullopt);
        EXPECT_EQ(Platform::Files::ReadText(damaged), fate == SetAside ? std::optional(file) : std::nullopt);
        // The summary is read after another start, so it shows the saved progress and not just the
        // imported one.
        StartManagers<BuildManager>();
        EXPECT_EQ(Summary(), summary);
    }
}

// If the file went before the save succeeded, a kill in between would lose the progress from both
// places.
TEST_F(CityProgress, KeepsTheLegacyFileUntilItsProgressIsOnTheDisk)
{
    constexpr std::string_view Legacy = R"({"Cities": {"0": {"Buildings": [{"Id": 0, "Level": 2}]}}})";
    ASSERT_FALSE(Platform::Files::Write(LegacyFile(), Legacy));
    // The steps of StartWith are written out because the start itself has to happen while the disk
    // is full.
    StopManagers();
    WriteSave("{}");
    {
        // A full disk, on which no save succeeds.
        const Platform::Files::FaultInjector full(0, Platform::Files::FaultInjector::Fault::Stop);
        StartManagers<BuildManager>();
        RunFor(1);
        EXPECT_EQ(Summary(), "0: 2 0 0");
        EXPECT_TRUE(std::filesystem::exists(LegacyFile()));
    }
    // The injector is gone with its scope, so this save succeeds and the file may go.
    Managers::SyncData().SaveData();
    RunUntil([this] { return !std::filesystem::exists(LegacyFile()); });
}

// A failed read says nothing about the contents, so the file is neither imported nor set aside as
// damaged, and the next start tries again.
TEST_F(CityProgress, KeepsALegacyFileThatCannotBeReadForALaterStart)
{
    constexpr std::string_view Legacy = R"({"Cities": {"0": {"Buildings": [{"Id": 0, "Level": 2}]}}})";
    ASSERT_FALSE(Platform::Files::Write(LegacyFile(), Legacy));
    StopManagers();
    WriteSave("{}");
    {
        Platform::Files::FaultInjector faults;
        faults.FailReads(LegacyFile());
        StartManagers<BuildManager>();
        RunFor(1);
        EXPECT_EQ(Summary(), "0: 0 0 0");
    }
    // Read outside the scope of the injector, which would make this read fail as well.
    EXPECT_EQ(Platform::Files::ReadText(LegacyFile()), Legacy);
    StartManagers<BuildManager>();
    EXPECT_EQ(Summary(), "0: 2 0 0");
}

}  // namespace
}  // namespace Velmora
