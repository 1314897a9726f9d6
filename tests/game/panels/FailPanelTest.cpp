/*
 * Fails a level and tries the ways on from there: reviving by a video, replaying and skipping. The
 * fixture loads a plain or a boss level, makes it fail and returns once the revive button can be
 * tapped, so the tests begin with the panel open. They then tap buttons at awkward moments, such
 * as while a video is still pending.
 */
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;

class Failing : public LevelTest {
protected:
    static constexpr PuzzleIndex Boss{.IsBoss = true, .GlobalIndex = 10};

    void Fail(bool isBoss)
    {
        Load(Levels::ParseDrawing(OneCar), isBoss ? Boss : PlainLevel);
        if (isBoss) {
            TapWhenReady("ChallengeBossPanel/ContinueBtn");
        }
        RunUntil([] { return Level().IsPlayable(); });
        Level().OnFailed();
        RunUntil([] { return CanTap("ReviveBtn"); });
        EXPECT_TRUE(IsOpen(isBoss ? "BossFailPanel" : "FailPanel"));
    }
};

TEST_F(Failing, OnlyAFinishedVideoRevives)
{
    for (const bool isBoss : {false, true}) {
        Fail(isBoss);
        TapWhenReady("ReviveBtn");
        Ads().FinishVideo(false);
        EXPECT_TRUE(Level().IsGameOver());

        TapWhenReady("ReviveBtn");
        RunFor(2);
        // The video asked for two seconds earlier is still pending, so this tap must not ask for
        // another: three taps, two requests.
        TapWhenReady("ReviveBtn");
        EXPECT_THAT(Ads().Calls, Contains("ShowRewardVideo PuzzleRevive").Times(2));
        Ads().FinishVideo(true);
        // Once the player is revived, a tap on replay must not count, which the replay count of 0
        // below confirms.
        TapAnyway("ReplayBtn");
        RunFor(0.5);

        EXPECT_TRUE(Level().IsPlayable());
        EXPECT_EQ(Level().Data()->ReviveCount, 1);
        EXPECT_EQ(Level().Data()->ReplayCount, 0);
    }
}

TEST_F(Failing, TheFirstWayOutIsTheOnlyOne)
{
    for (const auto& [first, event, levelsOn] :
         {std::tuple{"ReplayBtn", "Game_replay", 0}, {"SkipBtn", "Game_skip", 1}}) {
        Fail(true);
        TapWhenReady("ReviveBtn");
        RunFor(2);
        Analytics().Events.clear();
        TapWhenReady(first);
        // The video ends only after the player has chosen a way out, so its reward must not revive
        // the level or add a second event.
        Ads().FinishVideo(true);
        TapAnyway("SkipBtn");
        TapAnyway("ReplayBtn");

        EXPECT_THAT(EventsOf("Game_"), ElementsAre(StartsWith(event)));
        AwaitReload();
        EXPECT_EQ(Player().CurrentPuzzleIndex(), Boss.GlobalIndex + levelsOn);
    }
}

TEST_F(Failing, ABossCanBeSkippedUnseen)
{
    Load(Levels::ParseDrawing(OneCar), Boss);
    TapWhenReady("ChallengeBossPanel/SkipBtn");
    TapAnyway("ChallengeBossPanel/ContinueBtn");
    EXPECT_THAT(Level().Cars(), IsEmpty());
    AwaitReload();
    RunUntil([] { return Level().IsPlayable(); });
    EXPECT_EQ(Level().Data()->Index().GlobalIndex, Boss.GlobalIndex + 1);
}

}  // namespace
}  // namespace Velmora
