/*
 * Plays levels on tiny lots through swipes, keys and taps on panels, and checks what becomes of
 * the cars, the save, the analytics, the ads and the panels. A test opens a drawing, moves cars
 * until the level ends or a panel is up, and then reads the level and the shared managers. With
 * two cars in a lot, the second can be left parked or sent away, which decides how a revive ends.
 * Restarts, panels and failures take frames to arrive, so the tests wait for a condition before
 * they go on.
 */
#include "core/settings/QuitPanel.h"
#include "core/ui/panels/Panel.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/cars/GameGem.h"
#include "platform/storage/FileFaults.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;
using enum Orientation;

// Both cars can leave to the north, and one free row below lets them back up by a cell.
constexpr char TwoCars[] = R"(
+------+
|AA..BB|
|aa..bb|
|aa..bb|
|......|
+------+)";

/// She is held up by car 0, right behind it.
constexpr char GrandmaBehindFirstCar[] = R"(
+------+
|AA..BB|
|aa..bb|
|aa..bb|
|......|
+------+
grandma 0,0 0,2)";

class LevelPlay : public LevelTest {
protected:
    // Gives the screen point above a car, moved by an offset in world units. Swipe lengths in the
    // tests are therefore lengths on the lot and do not depend on the screen's size.
    Vec2 Over(int car, Vec3 offset = Vec3(0)) const
    {
        return Camera::Main()->WorldToScreenPoint(Car(car)->GetNode().Position() + offset);
    }

    void Drag(Vec2 from, Vec2 to)
    {
        Press(from);
        MoveTo(to);
        Lift(to);
    }

    // Expects a level that is failing or has failed: it waits for the panel's button, gives the
    // video a second to start and then ends it as watched to the end.
    void ReviveByVideo()
    {
        TapWhenReady("FailPanel/SafeArea/LayoutGroup/ReviveBtn");
        RunFor(1);
        Ads().FinishVideo(true);
    }

    // Saves the stage's choice beforehand, so that no draw decides it: the stage starts at classic
    // level 7 and has its gems at 7 and 8. Call it before the level is opened, as its use as an
    // argument of Open does.
    static PuzzleIndex GemLevel()
    {
        Player().SetGemPuzzles("7,7,8");
        return {.Index = 7, .GlobalIndex = 7};
    }

    static int GemsOnCars()
    {
        return static_cast<int>(std::ranges::count_if(Level().Cars(), [](const auto& car) { return car->Gem(); }));
    }
};

TEST_F(LevelPlay, OnlyASwipeAlongACarStartsIt)
{
    Open(TwoCars);
    Drag(Over(0), Over(0, {2, 0, 0}));
    // A swipe needs about 0.3 units along the car: 0.29 leaves it standing, while 0.31 below
    // starts car 1. The one before is far longer but runs across the car.
    Drag(Over(0), Over(0, {0, 0, -0.29f}));
    EXPECT_EQ(Car(0)->State(), CarState::Stopped);

    Drag(Over(1), Over(1, {0, 0, -0.31f}));
    RunFrames(2);
    EXPECT_EQ(Car(0)->State(), CarState::Stopped);
    EXPECT_LT(CellOf(1).y, 1);
}

TEST_F(LevelPlay, ATouchedCarStaysArmed)
{
    Open(TwoCars);
    Tap(Over(0));
    // The finger comes down 8 units north of the car and moves south by one, yet the car goes
    // north. So the direction does not come from where this second touch began.
    Drag(Over(0, {0, 0, 8}), Over(0, {0, 0, 7}));
    RunFrames(2);
    EXPECT_GT(CellOf(0).y, 1);
}

TEST_F(LevelPlay, APanelStopsTheSwipesAndTheClock)
{
    Open(TwoCars);
    Send(Platform::KeyEvent{Platform::Key::Back});
    RunFrames(2);
    ASSERT_TRUE(IsOpen("QuitPanel"));
    const float played = Level().Data()->Duration;
    Drag(Over(0), Over(0, {0, 0, 2}));
    EXPECT_EQ(Car(0)->State(), CarState::Stopped);
    // Compared without a tolerance, because the clock must stand still and not merely run slowly.
    EXPECT_EQ(Level().Data()->Duration, played);
}

TEST_F(LevelPlay, ALevelThatHasFailedTakesNoSwipeBeforeItsPanelOpens)
{
    Open(GrandmaBehindFirstCar);
    Car(0)->StartMove(South);
    RunUntil([] { return Level().IsGameOver(); });
    const float played = Level().Data()->Duration;
    Drag(Over(1), Over(1, {0, 0, 2}));
    RunFrames(2);

    // Makes sure that the swipe fell into the gap between the failure and its panel. With the
    // panel open, the panel could be what stopped it.
    ASSERT_FALSE(IsOpen("FailPanel"));
    EXPECT_EQ(Car(1)->State(), CarState::Stopped);
    EXPECT_EQ(Level().Data()->Duration, played);
}

TEST_F(LevelPlay, AWinIsSavedAndReportedBeforeItsPanelOpens)
{
    RemoteConfig().Values[RemoteConfigKeys::RATE_SHOW] = "6,18";
    // The configured levels count from 1 and the index from 0, so the 6 in the list is index 5.
    // Where the rating is asked for, no interstitial is shown.
    for (const auto& [level, asksForRating] : {std::pair{5, true}, {6, false}}) {
        Open(TwoCars, {.Index = level, .GlobalIndex = level});
        const int won = Player().CompletedClassicPuzzleCount();
        Car(0)->StartMove(North);
        Car(1)->StartMove(South);
        RunUntil([] { return Level().IsGameOver(); });

        // The panel must still be closed here, or the checks below would not prove that saving and
        // reporting come first.
        EXPECT_FALSE(IsOpen("WinPanel"));
        EXPECT_EQ(Player().CurrentPuzzleIndex(), level + 1);
        EXPECT_EQ(Player().CompletedClassicPuzzleCount(), won + 1);
        EXPECT_THAT(Analytics().Events,
                    ElementsAre(StartsWith("Game_enter"),
                                MatchesRegex(fmt::format("Game_finish lv={0} type=classic idx={0} duration=1\\.[0-9]+ "
                                                         "steps=2 replays=0 fails=0 revives=0 ver=0",
                                                         level)),
                                fmt::format("Stage_clear_{}", level)));

        RunUntil([] { return IsOpen("WinPanel"); });
        EXPECT_EQ(std::ranges::count(Ads().Calls, "ShowInterstitial GameFinish"), asksForRating ? 0 : 1);
    }
}

TEST_F(LevelPlay, NeitherAWinNorASkipGoesBackBehindAMergedLevel)
{
    // As a merge with the server's copy does while the level is played.
    Open(TwoCars);
    Player().SetCurrentPuzzleIndex(9);
    Car(0)->StartMove(North);
    Car(1)->StartMove(South);
    RunUntil([] { return Level().IsGameOver(); });
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 9);
    EXPECT_THAT(Ads().Calls, Contains("SetGameLevel 9"));

    Load(Levels::ParseDrawing(TwoCars), {.IsBoss = true, .GlobalIndex = 10});
    Player().SetCurrentPuzzleIndex(14);
    // Skipping the boss at 10 would lead to 11, which lies behind the merged 14, so 14 has to
    // stay.
    Level().Skip();
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 14);
}

TEST_F(LevelPlay, AReviveWinsWhenTheOtherCarsAreAlreadyOnTheRoad)
{
    // So large that the first car is still on its way round.
    Puzzle puzzle = Levels::ParseDrawing(GrandmaBehindFirstCar);
    puzzle.Width = puzzle.Height = 50;
    Load(puzzle);
    RunUntil([] { return Level().IsPlayable(); });
    Level().Cars()[1]->StartMove(North);
    RunUntil([] { return Level().NumOfCarsInPark() == 1; });
    Level().Cars()[0]->StartMove(South);
    ReviveByVideo();

    // The revive has thrown out the car that hit her, and the one left in the list is still on the
    // road. Nothing is parked any more, so the level is won without a further swipe.
    EXPECT_THAT(Level().Cars(), SizeIs(1));
    RunUntil([] { return IsOpen("WinPanel"); });
    // Gives the last car time to finish its way, which must not count as a second win and move the
    // index on by two.
    RunFor(2);
    EXPECT_EQ(Player().CurrentPuzzleIndex(), PlainLevel.GlobalIndex + 1);
}

TEST_F(LevelPlay, AGemIsPaidAtTheStopLineAndOnlyOnce)
{
    Open(TwoCars, GemLevel());
    // Which car gets the gem is not fixed, so the test asks for it.
    const int carrier = Car(0)->Gem() ? 0 : 1;
    Car(carrier)->StartMove(North);
    RunUntil([&] { return Car(carrier)->IsOnRoad(); });
    EXPECT_EQ(Player().Gems(), 1);

    const Ref<GameController> before = Level();
    TapWhenReady("Hud/Buttons/RestartBtn");
    // The old controller has to be gone before the new level is judged. Until then Level() could
    // still give the old one, which is playable as well.
    RunUntil([&] { return !before && Level().IsPlayable(); });
    EXPECT_THAT(Level().Cars(), SizeIs(2));
    EXPECT_EQ(GemsOnCars(), 0);
    EXPECT_EQ(Level().Data()->ReplayCount, 1);
    EXPECT_THAT(Analytics().Events, Contains(StartsWith("Game_enter")).Times(1));
}

TEST_F(LevelPlay, AGemShowsOverTheRoofOfItsOwnCarAndNotOverTheOneInFront)
{
    // Nose to tail, where a gem raised straight up from its car would hang between the two.
    constexpr char Queue[] = R"(
+--+
|AA|
|aa|
|aa|
|BB|
|bb|
|bb|
|..|
+--+)";
    Open(Queue, GemLevel());
    const int carrier = Car(0)->Gem() ? 0 : 1;
    ASSERT_TRUE(Car(carrier)->Gem());
    const Vec3 gem = Car(carrier)->Gem()->GetNode().Position();
    const auto onScreen = [](Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); };
    const float toOwnRoof = glm::distance(onScreen(gem), onScreen(Car(carrier)->RoofMiddle()));
    const float toOtherRoof = glm::distance(onScreen(gem), onScreen(Car(1 - carrier)->RoofMiddle()));
    // Compared on the screen, because the slanted view is what could make a gem seem to belong to
    // the other car.
    EXPECT_LT(toOwnRoof, toOtherRoof / 10);
    EXPECT_GT(gem.y, Car(carrier)->RoofMiddle().y);
}

TEST_F(LevelPlay, AGemPaidBeforeTheGameEndedIsNotOfferedAgainAtThatLevel)
{
    using Platform::Files::FaultInjector;
    for (const FaultInjector::Fault fault : {FaultInjector::Fault::Stop, FaultInjector::Fault::Fail}) {
        // Repeats the same play with the fault one file operation later each time. If a run
        // reaches three points, numbered from 0, then the run for point 3 meets no fault and is
        // the last.
        for (int point = 0;; ++point) {
            WriteSave(R"({"lv":7})");
            Restart();
            Open(TwoCars, GemLevel());
            const int carrier = Car(0)->Gem() ? 0 : 1;
            int reached = 0;
            {
                // The fault lasts through the restart inside this block. The restart after it
                // reads whatever was left on disk with storage working again.
                const FaultInjector faults(point, fault);
                Car(carrier)->StartMove(North);
                RunUntil([&] { return Car(carrier)->IsOnRoad(); });
                RunFor(0.5);
                Restart();
                reached = faults.Reached();
            }
            Restart();
            Open(TwoCars, GemLevel());
            // Either the gem was paid and saved, or the car carries it again. A sum of 0 would be
            // a lost gem, and 2 one that can be earned twice.
            EXPECT_EQ(Player().Gems() + GemsOnCars(), 1)
                << (fault == FaultInjector::Fault::Stop ? "stop" : "fail") << " at write " << point;
            if (point >= reached) {
                break;
            }
        }
    }
    // The last run had no fault, so its payment was saved and level 7 offers nothing more.
    EXPECT_EQ(GemsOnCars(), 0);
    Open(TwoCars, {.Index = 8, .GlobalIndex = 8});
    EXPECT_EQ(GemsOnCars(), 1) << "at the stage's other gem level";
}

TEST_F(LevelPlay, AGemThatIsThrownOutComesBackOnAParkedCarOrElseIsPaid)
{
    for (const bool isOtherCarParked : {true, false}) {
        do {
            // Opens the level again until the gem happens to sit on car 0, the one that will hit
            // her and be thrown out.
            Open(GrandmaBehindFirstCar, GemLevel());
        } while (!Car(0)->Gem());
        if (!isOtherCarParked) {
            Car(1)->StartMove(North);
        }
        Car(0)->StartMove(South);
        ReviveByVideo();

        EXPECT_EQ(GemsOnCars(), isOtherCarParked ? 1 : 0);
        EXPECT_EQ(Player().Gems(), isOtherCarParked ? 0 : 1);
        // With the other car already on its way, the revive leaves nothing parked and the level is
        // over at once. Otherwise play goes on.
        EXPECT_EQ(Level().IsGameOver(), !isOtherCarParked);
    }
}

TEST_F(LevelPlay, AReviveOnALevelWithoutGemsGivesNone)
{
    for (const bool isOtherCarParked : {true, false}) {
        Open(GrandmaBehindFirstCar);
        if (!isOtherCarParked) {
            Car(1)->StartMove(North);
        }
        Car(0)->StartMove(South);
        ReviveByVideo();

        EXPECT_EQ(GemsOnCars(), 0);
        EXPECT_EQ(Player().Gems(), 0);
    }
}

TEST_F(LevelPlay, OffersComeOneAfterAnotherAndEndAtTheSkinButton)
{
    RemoteConfig().Values[RemoteConfigKeys::FACEBOOK_SHOW] = "6";
    Player().SetInstallVersion("1.1.8");
    Open(TwoCars);
    RunFor(1);
    // The second offer is due as well, but waits for an answer to the first.
    EXPECT_FALSE(IsOpen("AppUpdateRewardPanel"));
    TapWhenReady("FacebookPanel/SafeArea/Bg/LaterBtn");
    TapWhenReady("AppUpdateRewardPanel/SafeArea/Bg/ClaimBtn");
    RunUntil([] { return IsOpen("ForceShowSkin"); });
    TapWhenReady("SkinBtn");
    RunFor(1);
    EXPECT_TRUE(IsOpen("SkinPanel"));
    EXPECT_FALSE(IsOpen("ForceShowSkin"));
    // While the pointer is up the button is found directly under the canvas, and afterwards it has
    // to be back in its place in the Hud.
    EXPECT_TRUE(IsOpen("Hud/Buttons/SkinBtn"));
}

TEST_F(LevelPlay, TheSkinPointerStaysBesideTheButtonOnANewScreen)
{
    Player().SetInstallVersion("1.1.8");
    Open(TwoCars);
    TapWhenReady("AppUpdateRewardPanel/SafeArea/Bg/ClaimBtn");
    RunUntil([] { return IsOpen("ForceShowSkin"); });
    RunFor(0.5);
    const auto handFromButton = [] {
        Node& canvas = Level().GameCanvas();
        return Interface::ScreenPoint(canvas.Require("ForceShowSkin/SafeArea/DoneHand")) -
               Interface::ScreenPoint(canvas.Require("SkinBtn"));
    };
    // The distance from button to hand is kept, not the hand's position, since both move when the
    // screen changes.
    const Vec2 beside = handFromButton();

    for (const glm::ivec2& screen : {glm::ivec2(1001, 1334), {750, 1750}}) {
        Screen::Get().SetSize(screen);
        RunFrame();
        EXPECT_LT(glm::distance(handFromButton(), beside), 0.5f) << screen.x << 'x' << screen.y;
    }
}

TEST_F(LevelPlay, TheSkinPointerNeverCoversAnotherPanel)
{
    Player().SetInstallVersion("1.1.8");
    Open(TwoCars);
    TapWhenReady("AppUpdateRewardPanel/SafeArea/Bg/ClaimBtn");
    // Opened right after the claim, before the pointer has come up. The pointer is put off, not
    // dropped: it appears once this panel is gone.
    const Ref<Node> other = Panel::Open(QuitPanel::PATH).Wait();
    RunFor(2);
    EXPECT_FALSE(IsOpen("ForceShowSkin"));

    Panel::DestroyPanel(other.Get());
    RunFor(1);
    EXPECT_TRUE(IsOpen("ForceShowSkin"));
}

TEST_F(LevelPlay, ASecondTapCannotSkipASecondLevel)
{
    Load(Levels::ParseDrawing(TwoCars), {.IsBoss = true, .GlobalIndex = 10});
    RunFor(1);
    EXPECT_THAT(Level().Cars(), IsEmpty());
    Level().Skip();
    // No frame runs between the two calls, so the first one must itself block the second. The
    // index ends at 11 and not 12, and a skipped boss does not count as completed.
    Level().Skip();
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 11);
    EXPECT_EQ(Player().CompletedBossPuzzleCount(), 0);
}

}  // namespace
}  // namespace Velmora
