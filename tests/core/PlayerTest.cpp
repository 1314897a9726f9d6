/*
 * Checks the player's money, progress, skins and descriptions, and how data kept by older installs
 * moves into the save. MoneyTest starts the game in its constructor and records each coin change,
 * while PlayerTest leaves the start to the test, since old preferences and saves have to be in
 * place before the managers read them. The migration tests compare what ends up on disk, the
 * others what Player() and the recorded analytics report.
 */
#include "city/BuildManager.h"
#include "game/levels/PuzzleStore.h"
#include "support/GameTest.h"
#include "support/WriteFaults.h"

#include <climits>

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoneyTest : public GameTest {
protected:
    MoneyTest()
    {
        StartManagers();
        // Connected after the start, so Changes holds only what the test itself causes.
        _listener = Player().OnCoinChanged.Connect([this](int change) { Changes.push_back(change); });
    }

    std::vector<int> Changes;

private:
    // Declared after Changes and so destroyed before it, as the callback writes to that vector.
    Connection _listener;
};

TEST_F(MoneyTest, IsEarnedAndSpentDownToNothing)
{
    Player().RewardCoins(30, CoinEarnWay::Box);
    Player().RewardGems(5, GemEarnWay::TargetCar);
    // Spends the balance to the last coin: 50 at the start + 30 - 80 = 0.
    EXPECT_TRUE(Player().UseCoins(80, CoinUseWay::Skip));
    EXPECT_TRUE(Player().UseGems(2, GemUseWay::BuyGuard));

    // The gems leave no trace here, as the signal tells of coins only.
    EXPECT_THAT(Changes, ElementsAre(30, -80));
    EXPECT_THAT(Analytics().Events, ElementsAre("token_get amount=30 way=Box", "gem_get amount=5 way=TargetCar",
                                                "token_used amount=80 way=Skip", "gem_used amount=2 way=BuyGuard"));
    EXPECT_EQ(Analytics().Properties["gem_count"], "3");
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(Player().CumulativeCoinsUsed(), 80);
}

TEST_F(MoneyTest, RefusesWhatCannotBePaidWithoutTellingAnyone)
{
    // One more than the 50 coins of a new player. A negative price must fail too, or it would add
    // coins.
    EXPECT_FALSE(Player().UseCoins(51, CoinUseWay::Skip));
    EXPECT_FALSE(Player().UseCoins(-1, CoinUseWay::Skip));
    // A negative reward of this size would take the balance to -1, so it is dropped whole.
    Player().RewardCoins(-51, CoinEarnWay::Bonus);

    EXPECT_EQ(Player().Coins(), 50);
    EXPECT_EQ(Player().CumulativeCoinsUsed(), 0);
    EXPECT_THAT(Changes, IsEmpty());
    EXPECT_THAT(Analytics().Events, IsEmpty());
}

TEST_F(MoneyTest, StopsAtTheLargestBalance)
{
    // 50 + INT_MAX would overflow. The balance stops at INT_MAX, and listeners hear what was
    // really added, INT_MAX - 50.
    Player().RewardCoins(INT_MAX, CoinEarnWay::Bonus);

    EXPECT_EQ(Player().Coins(), INT_MAX);
    EXPECT_THAT(Changes, ElementsAre(INT_MAX - 50));
}

TEST_F(MoneyTest, FillsTheBoxInEverLongerStages)
{
    // Each case gives the fill before and after the latest win. The first box takes 3 wins, so win
    // 3 goes from 2/3 to full, shown as 0. Win 4 fills a fifth of the next, and win 18 completes a
    // box of five. From win 19 a box takes ten wins and pays 80 instead of 50.
    for (const auto& [wins, before, after, coins] : {std::tuple{1, 0.0f, 1 / 3.0f, 50},
                                                     {3, 2 / 3.0f, 0, 50},
                                                     {4, 0, 0.2f, 50},
                                                     {18, 0.8f, 0, 50},
                                                     {19, 0, 0.1f, 80},
                                                     {28, 0.9f, 0, 80}}) {
        SCOPED_TRACE(wins);
        Player().SetCompletedClassicPuzzleCount(wins);
        EXPECT_FLOAT_EQ(Player().GetBeforeRewardProgressValue(), before);
        EXPECT_FLOAT_EQ(Player().GetCurrentRewardProgressValue(), after);
        EXPECT_EQ(Player().GetCurrentBoxReward(), coins);
    }
}

TEST_F(MoneyTest, MeasuresTheWayToTheNextSkin)
{
    struct Skin {
        int UnlockCondition;
    };
    // The way from 10 to 14 is 4 wins long. After 13 wins the player stands at (13 - 10) / 4 =
    // 0.75, and stood at (12 - 10) / 4 = 0.5 before the latest one.
    const Skin last{10};
    const Skin next{14};
    Player().SetCompletedClassicPuzzleCount(13);

    EXPECT_EQ(Player().GetBeforeSkinRewardProgressValue(&last, &next), 0.5f);
    EXPECT_EQ(Player().GetCurSkinRewardProgressValue(&last, &next), 0.75f);
    // Equal conditions leave a way of length 0, which gives 0 rather than a division by zero. A
    // missing last skin gives 0 too.
    EXPECT_EQ(Player().GetCurSkinRewardProgressValue(&last, &last), 0);
    EXPECT_EQ(Player().GetCurSkinRewardProgressValue<Skin>(nullptr, &next), 0);
}

class PlayerTest : public GameTest {
protected:
    /// An empty `installVersion` stands for one from before versions were recorded.
    void Install(int dataVersion, std::string_view installVersion)
    {
        // Marks the install as an existing one; without stored values the game counts as fresh, as
        // in the test below.
        Store().SetInt("firstLaunchTime", 1);
        Store().SetInt("UserdataVersion", dataVersion);
        Store().SetString("InstallVersion", installVersion);
    }

    Platform::Preferences& Store() { return Outside().Preferences; }
};

TEST_F(PlayerTest, GetsNoOldRemindersOnAFreshInstall)
{
    StartManagers();

    EXPECT_EQ(Player().UserDataVersion(), 5);
    EXPECT_FALSE(Player().IsShowCarNotify());
    EXPECT_TRUE(Player().IsCarSkinUnlocked(3));
    EXPECT_FALSE(Player().IsCarSkinUnlocked(0));
}

TEST_F(PlayerTest, KeepsLegacyProgressWithOrWithoutAnInstallVersion)
{
    for (const char* installVersion : {"1.1.0", ""}) {
        SCOPED_TRACE(installVersion);
        // The game of the previous round must be stopped before the files are planted, or its exit
        // could write over them.
        StopManagers();
        WriteSave(R"({"coins":10,"cars":[7]})");
        Install(2, installVersion);
        Store().SetInt("puzzleIdx", 41);
        // The save already has 7, so only 5 and 9 are appended, in the order of the string; the x
        // and the second 5 are skipped.
        Store().SetString("unlockCarSkins", "5;x;7;5;9");
        StartManagers();

        EXPECT_EQ(Platform::Files::ReadText(SaveFile()).value_or(""),
                  R"({"coins":10,"cars":[7,5,9],"lv":41,"classic":0,"boss":0})");
        // The old keys go once the save holds their values, so that no later start moves them
        // again.
        EXPECT_FALSE(Store().Has("puzzleIdx") || Store().Has("unlockCarSkins"));
    }
}

TEST_F(PlayerTest, MovesLegacyProgressWholeWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    // The test plants the preferences as a file and reads them back by member, so they have to
    // live on disk.
    KeepPreferencesOnDisk();
    const std::filesystem::path legacyCity = Outside().Data.Path() / "CityData.json";
    const auto install = [this, legacyCity] {
        StopManagers();
        WriteSave(R"({"coins":10})");
        // Write returns an error, so false means that the file was written.
        ASSERT_FALSE(Platform::Files::Write(
            legacyCity,
            R"({"Cities": {"0": {"CityId": 0, "Buildings": [{"Id": 0, "Level": 3}, {"Id": 1, "Level": 2}]}}})"));
        ASSERT_FALSE(Platform::Files::Write(PreferencesFile(), R"({"firstLaunchTime":1,"UserdataVersion":2,
            "InstallVersion":"1.1.0","puzzleIdx":41,"coins":700,"unlockCarSkins":"5;7","carSkin":13})"));
    };
    // The legacy city file may stay behind, to be read again, only as long as the save lacks what it holds.
    const auto start = [this, legacyCity] {
        // Moves whatever is still left to move, then describes the disk. The fault rounds end with
        // this too, so their state is that after one undisturbed start.
        StartManagers<BuildManager>();
        RunFrames(2);
        PersistedState state = ReadPersistedState(
            Outside().Data.Path(), {"sync_data", "prefs.json UserdataVersion", "prefs.json puzzleIdx",
                                    "prefs.json coins", "prefs.json unlockCarSkins", "prefs.json carSkin"});
        if (Platform::Files::Exists(legacyCity) && !state.contains("sync_data building")) {
            // `migrated` has the building in its save and so lacks this entry, which makes a state
            // that has it compare unequal.
            state.emplace("CityData.json", "kept");
        }
        return state;
    };
    install();
    const PersistedState migrated = start();
    // The 700 coins of the old preferences win over the 10 in the save, and car skin 13 becomes 3.
    ASSERT_EQ(migrated.at("sync_data coins"), "700");
    ASSERT_EQ(migrated.at("prefs.json carSkin"), "3");
    ASSERT_EQ(migrated.at("sync_data building"), R"({"city":0,"lvs":"3,2"})");
    ForEachWriteFault([&](const WriteFault& fault) {
        install();
        int reached = 0;
        {
            // Covers the start, the frames and the exit, so a fault can hit whichever write of the
            // session comes at its point.
            const Platform::Files::FaultInjector faults(fault.Point, fault.Fault);
            StartManagers<BuildManager>();
            RunFrames(2);
            StopManagers();
            reached = faults.Reached();
        }
        EXPECT_EQ(start(), migrated) << fault.Name();
        return reached;
    });

    install();
    {
        // Here the injector is gone before the exit, so the exit's own write can succeed, unlike
        // in the rounds above.
        const Platform::Files::FaultInjector full(0, WriteFault::Kind::Stop);
        StartManagers<BuildManager>();
        RunFrames(2);
    }
    StopManagers();
    EXPECT_EQ(start(), migrated) << "a full disk, with room again at the exit";
}

TEST_F(PlayerTest, IsRepairedToTheFurtherLevelAndTheDefaultSkins)
{
    // The save is ahead of the old index, 60 against 41, and the higher one is kept.
    WriteSave(R"({"lv":60})");
    Install(0, "");
    Store().SetInt("puzzleIdx", 41);
    Store().SetInt("carSkin", 13);
    Store().SetInt("themeSkin", 0);
    StartManagers();

    EXPECT_EQ(Player().CurrentPuzzleIndex(), 60);
    EXPECT_EQ(Player().CurrentCarSkinId(), 3);
    EXPECT_EQ(Player().CurrentThemeSkin(), 8);
    EXPECT_TRUE(Player().IsShowCarNotify());
}

TEST_F(PlayerTest, CanPlayOnFromImpossibleNumbers)
{
    // The balance counts as 0 before the reward, so 30 coins remain and not -470. The level and
    // the count of wins both fall back to 0.
    WriteSave(R"({"lv":2147483647,"classic":-7,"coins":-500})");
    StartManagers();
    Player().RewardCoins(30, CoinEarnWay::Box);

    EXPECT_EQ(Player().Coins(), 30);
    EXPECT_EQ(Player().CompletedClassicPuzzleCount(), 0);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 0);
}

TEST_F(PlayerTest, ReadsSwitchesStrictlyAndFlagsLoosely)
{
    // The same stored 2 leaves the sound off but counts as a flag that is set.
    Store().SetInt("sound", 2);
    Store().SetInt("DidAskFollowFacebook", 2);
    StartManagers();

    EXPECT_FALSE(Player().IsSoundOn());
    EXPECT_TRUE(Player().DidAskFollowFacebook());
}

TEST_F(PlayerTest, IsDescribedForTheFeedbackForm)
{
    // The index 25 is shown as level 26, as levels are counted from 1 for people. The 26 levels
    // entered are 3 bosses and 23 classic ones.
    WriteSave(R"({"lv":25,"boss":1})");
    Install(5, "1.2.3");
    StartManagers<PuzzleStore>();

    EXPECT_EQ(Player().GetFeedbackExtraInfo(),
              "Level:26;Coins:50;AdLTV:1.50;LoginDays:0;MaxStreakLogin:0;InstallVersion:1.2.3;");
    EXPECT_EQ(Player().GetValueProperties(), "lt_ad_value:1.50;lt_ad_top30:2;");
    EXPECT_EQ(Player().GetStatusProperties(), "userId:0;max_lv:26;bosslevel_enter:3;bosslevel_finish:1;lt_lv_count:23;"
                                              "coins_count:50;lt_coins_use:0;Area:1;Building:0;");
    EXPECT_EQ(Player().GetTimeProperties(),
              "last_open_time:1970-01-01 00:00:00;continuous_login_days:0;max_continuous_login_days:0;lt_login_days:0");
}

TEST_F(PlayerTest, CountsTheLevelsEnteredByWhereThePackagePutsItsBosses)
{
    // The built-in package puts its first boss at the index 10, and one after every five classic levels.
    StartManagers<PuzzleStore>();
    // The bosses lie at 10, 16 and 22. At the index 15 the player has entered 16 levels, one of
    // them a boss; one step on, the second boss counts and the classic levels stay at 15.
    for (const auto& [level, bosses, classics] :
         {std::tuple{9, 0, 10}, {10, 1, 10}, {15, 1, 15}, {16, 2, 15}, {25, 3, 23}}) {
        Player().SetCurrentPuzzleIndex(level);
        EXPECT_EQ(std::pair(Player().GetEnterBossCount(), Player().GetEnterClassicCount()), std::pair(bosses, classics))
            << "level " << level;
    }
}

}  // namespace
}  // namespace Velmora
