/*
 * Wins levels and checks the panel that follows: progress bars, coin prizes, rewarded videos, new
 * skins and the prompts for rating and signing in. The fixture sets the player's count of wins,
 * drives the only car out and waits for the panel. It then clears the recorded events and ad
 * calls, so the tests see just what happens after the panel has opened.
 */
#include "core/ui/panels/Panel.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;

class Winning : public LevelTest {
protected:
    /// Wins a level as the player's classic win of that number, and waits until the bars have filled.
    void Win(int wins, PuzzleIndex index = PlainLevel)
    {
        // The count is set one short because the win that follows adds the last one.
        Player().SetCompletedClassicPuzzleCount(wins - 1);
        Open(OneCar, index);
        ClearLot("WinPanel");
        RunFor(1);
    }

    void WinBoss()
    {
        Load(Levels::ParseDrawing(OneCar), {.IsBoss = true, .GlobalIndex = 10});
        TapWhenReady("ChallengeBossPanel/ContinueBtn");
        RunUntil([] { return Level().IsPlayable(); });
        ClearLot("BossWinPanel");
    }

    void AskForVideoAt(std::string_view multiple)
    {
        // The multiple on the button changes as the cursor moves, so the tap waits until the
        // wanted one is showing.
        RunUntil([&] { return CanTap("RewardBtn") && TextOf("RewardBtn/UpGroup/Text") == multiple; });
        TapWhenReady("RewardBtn");
    }

private:
    void ClearLot(std::string_view panel)
    {
        Level().Cars().front()->StartMove(Orientation::North);
        RunUntil([&] { return IsOpen(panel); });
        Analytics().Events.clear();
        Ads().Calls.clear();
    }
};

TEST_F(Winning, TheBarsShowTheWayToTheNextBoxAndSkin)
{
    // The first box comes at win 3, so one win is 33%. Win 17 is four fifths of the way to the box
    // at 18, and win 19 is one tenth of the way to the next. Skins come at 5, 10 and 20, so win 17
    // is 7 of 10 towards the third. At 268 no skin is left to show.
    for (const auto& [wins, box, skin, claim] : {std::tuple{1, "33%", "20%", ""},
                                                 {3, "100%", "60%", "+50"},
                                                 {17, "80%", "70%", ""},
                                                 {18, "100%", "80%", "+50"},
                                                 {19, "10%", "90%", ""},
                                                 {268, "100%", "", "+80"}}) {
        SCOPED_TRACE(wins);
        Win(wins);
        EXPECT_EQ(TextOf("CoinCard/ProgressText"), box);
        EXPECT_EQ(TextOf("SkinCard/ProgressText"), skin);
        RunFor(2);
        EXPECT_EQ(TextOf("ClaimBtn/Text"), claim);
        // Exactly one of the two buttons can be tapped, depending on whether there is a prize.
        EXPECT_NE(CanTap("ClaimBtn"), CanTap("ContinueBtn"));
    }
}

TEST_F(Winning, AClaimPaysOnceAndLeavesOnce)
{
    for (const bool isBoss : {false, true}) {
        isBoss ? WinBoss() : Win(3);
        // The win has already moved the player on, so the index read before the claim is the level
        // expected after the reload.
        const int next = Player().CurrentPuzzleIndex();
        TapWhenReady("ClaimBtn");
        TapAnyway("ClaimBtn");
        TapAnyway("RewardBtn");
        AwaitReload();

        EXPECT_THAT(EventsOf("token_get"),
                    ElementsAre(HasSubstr(isBoss ? "amount=100 way=Boss" : "amount=50 way=Box")));
        EXPECT_THAT(EventsOf("Game_finish_next"), SizeIs(1));
        EXPECT_THAT(Ads().Calls, Not(Contains(StartsWith("ShowRewardVideo"))));
        EXPECT_EQ(Level().Data()->Index().GlobalIndex, next);
    }
}

TEST_F(Winning, AVideoPaysTheMultipleAtWhichTheCursorStopped)
{
    for (const bool isBoss : {false, true}) {
        isBoss ? WinBoss() : Win(3);
        AskForVideoAt("x 3");
        RunFor(3);
        Ads().FinishVideo(false);
        // An unfinished video does not hold the multiple it was asked at: the button goes back
        // from x 3 to x 2.
        EXPECT_EQ(TextOf("RewardBtn/UpGroup/Text"), "x 2");

        AskForVideoAt("x 5");
        RunFor(3);
        // While the video is pending neither button may pay or ask again; the two calls are the x
        // 3 and the x 5.
        TapWhenReady("ClaimBtn");
        TapWhenReady("RewardBtn");
        EXPECT_THAT(EventsOf("token_get"), IsEmpty());
        EXPECT_THAT(Ads().Calls, Contains("ShowRewardVideo DoubleBox").Times(2));

        // Five times the plain prize: 50 for the box and 100 for the boss.
        const int coins = isBoss ? 500 : 250;
        EXPECT_EQ(TextOf("RewardBtn/Count"), fmt::format("+{}", coins));
        Ads().FinishVideo(true);
        AwaitReload();
        EXPECT_THAT(EventsOf("token_get"), ElementsAre(HasSubstr(fmt::format("amount={} way=BoxVideo", coins))));
    }
}

TEST_F(Winning, ALevelSkinIsShownOffAndWornInTheNextLevel)
{
    for (const auto& [wins, type, id, event, isReminded] : {std::tuple{5, SkinType::Car, 1, "Skin_get_car id=1", true},
                                                            {10, SkinType::Theme, 1, "Skin_get_theme id=1", true},
                                                            {20, SkinType::Car, 2, "Skin_get_car id=2", false}}) {
        SCOPED_TRACE(wins);
        Win(wins);
        EXPECT_EQ(TextOf("SkinCard/ProgressText"), "100%");
        // The new skin is shown first, and the win panel's own way on is held back meanwhile.
        EXPECT_FALSE(Shown("WinPanel/ContinueBtn"));
        TapWhenReady("UnlockSkinPanel/ContinueBtn");
        AwaitReload();
        RunFor(1);

        EXPECT_THAT(EventsOf("Skin_get"), ElementsAre(event));
        EXPECT_EQ(Managers::Skin().GetCurLoadedSkinRes(type)->Id, id);
        EXPECT_TRUE(Managers::Skin().IsNotifyOf(type));
        EXPECT_EQ(Shown("SkinToast") != nullptr, isReminded);
        RunFor(3);
        EXPECT_FALSE(Shown("SkinToast"));
    }
}

TEST_F(Winning, TheRatePromptComesBeforeContinueAndNeverWithAPrize)
{
    RemoteConfig().Values[RemoteConfigKeys::RATE_SHOW] = "6";
    // The third win fills a box, so the prompt is left out. The fourth brings neither box nor
    // skin.
    Win(3);
    RunFor(2);
    EXPECT_FALSE(IsOpen("RatePanelAndroid"));

    Win(4);
    RunFor(2);
    EXPECT_FALSE(Shown("WinPanel/ContinueBtn"));
    Panel::DestroyPanel(Shown("RatePanelAndroid"));
    TapWhenReady("WinPanel/ContinueBtn");
    AwaitReload();
}

TEST_F(Winning, SigningInIsSuggestedOnTheListedLevelsThreeTimesAtMost)
{
    RemoteConfig().Values[RemoteConfigKeys::NOTICE_SIGN_SHOW] = "4, 6";
    // Levels count from 1 here and indices from 0, hence the level - 1 below. Level 5 is not
    // listed and level 6 is, but three showings are the limit. Level 7 lies past the list and is
    // due only if nothing has been shown yet.
    for (const auto& [level, timesShown, isDue] :
         {std::tuple{5, 0, false}, {6, 2, true}, {6, 3, false}, {7, 0, true}, {7, 1, false}}) {
        SCOPED_TRACE(fmt::format("level {}, shown {} times", level, timesShown));
        Player().SetShowNoticeSignCount(timesShown);
        Win(4, {.Index = level - 1, .GlobalIndex = level - 1});
        RunFor(0.5);
        EXPECT_EQ(IsOpen("NoticeSignPanel"), isDue);
        // A true isDue adds one, so the count rises exactly when the panel opens.
        EXPECT_EQ(Player().ShowNoticeSignCount(), timesShown + isDue);
    }
}

}  // namespace
}  // namespace Velmora
