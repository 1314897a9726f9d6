/*
 * Tests what surrounds the fight: the health bar, counters, countdown, debug overlay, and the
 * pause and win panels. Most tests hit the car directly to reach a state quickly, then read the
 * widgets by their path in the canvas. The last test restarts the game around failing writes, to
 * show that a won prize is kept whole and paid once.
 */
#include "minigame/ArenaTest.h"

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "minigame/hud/CountdownHud.h"
#include "minigame/hud/HealthBar.h"
#include "minigame/hud/STC_DebugInfo.h"
#include "support/WriteFaults.h"

namespace Velmora::STC {
namespace {

using namespace testing;

class FightHudTest : public ArenaTest {
protected:
    void Win()
    {
        // Takes exactly the health that is left, so this works from any state of the fight. The
        // wait lets the win panel come up before its buttons are tapped.
        Car().UnderAttack({}, Car().Health());
        RunFor(3.5);
    }

    void TapWin(std::string_view button) { Tap(At("Canvas/STC_WinPanel/SafeArea").Require<Button>(button)); }
    static Node& Hud(std::string_view path) { return At("Canvas").Require(path); }
};

TEST_F(FightHudTest, TheBarDropsAtOnceDrainsBehindAndTurnsRedAtAFifth)
{
    const Image& health = At<Image>("Canvas/Hud/HealthBar/Border/Health");
    const Image& trail = At<Image>("Canvas/Hud/HealthBar/Border/VirtualHealth");
    // Of 140 health 84 remain, and 84 / 140 = 0.6. The next 55 leave 29, still above a fifth, and
    // one more leaves 28, exactly a fifth, which is already red.
    Car().UnderAttack({}, 56);
    EXPECT_FLOAT_EQ(health.FillAmount(), 0.6f);
    RunFor(1.1);
    EXPECT_NEAR(trail.FillAmount(), 0.85f, 0.01f);

    Car().UnderAttack({}, 55);
    EXPECT_EQ(health.GetColor(), HealthBar::HEALTH_COLOR_GREEN);
    Car().UnderAttack({}, 1);
    EXPECT_EQ(health.GetColor(), HealthBar::HEALTH_COLOR_RED);
    RunFor(1);
    // The trail falls by about 0.15 in this second, from 0.85 to 0.7. A second drain beside the
    // first would make it fall faster.
    EXPECT_NEAR(trail.FillAmount(), 0.7f, 0.01f) << "one drain, which goes on to the new target";
    RunFor(3.5);
    EXPECT_EQ(trail.FillAmount(), 0.2f);
}

TEST_F(FightHudTest, TheCountersMoveBelowANotchWithTheRest)
{
    constexpr float Notch = 60;
    const auto topOf = [](std::string_view path) { return Interface::ScreenRect(Hud(path)).Max().y; };
    const std::array parts{"Hud/PauseButton", "CoinHud", "GemHud"};
    std::array<float, parts.size()> before{};
    std::ranges::transform(parts, before.begin(), topOf);

    Screen::Get().SetInsets(Notch, 0);
    // Loads the scene again under the new insets. The tops measured before serve as the reference,
    // and y grows upwards, so each must be lower by the notch.
    Enter();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_NEAR(topOf(parts[i]), before[i] - Notch, 0.01f) << parts[i];
    }
}

TEST_F(FightHudTest, TheCountdownRunsOnceAndOnlyWhileStarted)
{
    auto& countdown = Hud("Hud/Countdown").Require<CountdownHud>();
    const Label& label = countdown.GetNode().Require<Label>("Bg/Count");
    int timeOuts = 0;
    countdown.OnTimeOut.Connect(&countdown, [&] { ++timeOuts; });
    // Being active is not enough to run: after more than a second the label still shows its full
    // time.
    countdown.GetNode().SetActive(true);
    RunFor(1.1);
    EXPECT_EQ(label.Text(), "1:30");

    countdown.SetRemainTime(2);
    countdown.StartCountDown();
    // The pause comes before any frame has run, so the 1.1 s that follow must cost nothing of the
    // two seconds.
    countdown.PauseCountDown();
    RunFor(1.1);
    countdown.StartCountDown();
    // A repeated start must not add a second timer, which would count twice as fast or report the
    // end twice.
    countdown.StartCountDown();
    RunFor(2);
    // The label reaches zero before the time-out is reported, and the later check finds one
    // report.
    EXPECT_EQ(std::pair(label.Text(), timeOuts), std::pair(std::string("0:00"), 0));
    RunFor(2);
    EXPECT_EQ(std::pair(label.Text(), timeOuts), std::pair(std::string("0:00"), 1));
}

TEST_F(FightHudTest, TheDebugOverlayAveragesTapsOverTenSeconds)
{
    Node& overlay = Hud("DebugInfo");
    overlay.SetActive(true);
    overlay.Require<STC_DebugInfo>().SetClickCount(5);
    RunFor(1.1);
    // Five taps over the ten-second window give 5 / 10 = 0.5, though little more than one second
    // has passed.
    EXPECT_EQ(overlay.Require<Label>("CPS Text").Text(), "CPS:0.5\nMAX:0.5");
    Tap(overlay.Require<Toggle>("UIToggle"));
    EXPECT_FALSE(Hud("Hud/PauseButton").IsActive());
}

TEST_F(FightHudTest, ThePausePanelKeepsTapsAwayButNotTime)
{
    SkipIntro();
    Tap(OpenGround);
    Tap(At<Button>("Canvas/Hud/PauseButton"));
    RunFor(0.5);
    // The punch thrown before the pause lands during this half second, behind the open panel. It
    // accounts for the 139, while the new tap does no damage.
    EXPECT_EQ(Punch(), 0);
    EXPECT_EQ(Car().Health(), 139);

    Tap(At<Button>("Canvas/STC_PausePanel/SafeArea/Bg/ContinueBtn"));
    RunFor(0.3);
    EXPECT_EQ(Punch(), 1);

    Tap(At<Button>("Canvas/Hud/PauseButton"));
    RunFor(0.3);
    const Button& exit = At<Button>("Canvas/STC_PausePanel/SafeArea/Bg/ExitBtn");
    Tap(exit);
    // The button switches itself off with the first tap, so leaving cannot be asked for twice.
    EXPECT_FALSE(exit.IsInteractable());
}

TEST_F(FightHudTest, AFailedVideoGivesTheChoiceBackAndAClaimPaysOnce)
{
    const int coins = Player().Coins();
    Win();
    TapWin("RewardBtn");
    // Sent while the video is still open, so it must not pay. Otherwise the player would get the
    // plain prize and the video's as well.
    TapWin("ClaimBtn");
    Ads().FinishVideo(false);
    EXPECT_THAT(Ads().Calls, ElementsAre("ShowRewardVideo STCBonus"));
    EXPECT_EQ(Player().Coins(), coins);

    RunFor(0.2);
    // Only the first of these three taps counts: it pays 500 coins and 20 gems, and the last one
    // starts no further video.
    TapWin("ClaimBtn");
    TapWin("ClaimBtn");
    TapWin("RewardBtn");
    EXPECT_EQ(std::pair(Player().Coins() - coins, Player().Gems()), std::pair(500, 20));
    EXPECT_THAT(Ads().Calls, SizeIs(1));
}

TEST_F(FightHudTest, AVideoThatEndsAfterTheSceneIsLeftPaysNothing)
{
    Win();
    TapWin("RewardBtn");
    Enter();
    // The panel that asked for the video went with the old scene, so its late answer must change
    // nothing.
    Ads().FinishVideo(true);
    EXPECT_EQ(Player().Gems(), 0);
}

TEST_F(FightHudTest, AWonPrizeIsPaidOnceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    KeepPreferencesOnDisk();
    // The button's name is a view that is copied into closures which run after this returns.
    // Callers must pass text that lives as long, as a literal does.
    const auto change = [this](std::string_view button) {
        return StateChange{.Begin =
                               [this] {
                                   // The game is closed before the save is replaced and started
                                   // only afterwards, so that each run reads the same known state
                                   // from disk.
                                   CloseGame();
                                   WriteSave(R"({"lv":20,"coins":100,"gems":3})");
                                   RemovePreferences();
                                   StartManagers();
                                   Enter();
                                   SkipIntro();
                               },
                           .Make =
                               [this, button] {
                                   Win();
                                   TapWin(button);
                                   if (button == "RewardBtn") {
                                       Ads().FinishVideo(true);
                                   }
                                   RunFor(0.5);
                               },
                           .Close = [this] { CloseGame(); },
                           .NextStart =
                               [this] {
                                   StartManagers();
                                   RunFrames(3);
                                   return ReadPersistedState(Outside().Data.Path(), {"sync_data"});
                               }};
    };
    const StateChange claimed = change("ClaimBtn");
    StateChange offered = claimed;
    // Stops as soon as the prize is offered, with no button tapped. The equal results show that
    // the prize is secured before the player chooses.
    offered.Make = [this] { Win(); };
    EXPECT_EQ(offered.Result(), claimed.Result()) << "a kill while the prize is offered pays it as it stands";
    ExpectEveryWriteFaultToKeepTheChangeWhole(claimed);
    // A kill before the video has paid leaves the plain prize, so the claimed result is handed
    // over here as well.
    ExpectEveryWriteFaultToKeepTheChangeWhole(change("RewardBtn"), {claimed.Result()});
}

}  // namespace
}  // namespace Velmora::STC
