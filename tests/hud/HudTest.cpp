/*
 * Plays the coin counter, the reward panels and the assistant over a level with one car. Panels
 * are opened directly or through their buttons, and the tests then compare the player's coins and
 * gems with what is shown. Rewards are tapped twice in a row to prove that they pay once.
 */
#include "core/ui/panels/Panel.h"
#include "hud/assistant/Assistant.h"
#include "hud/counters/CoinHud.h"
#include "hud/offers/AppUpdateRewardPanel.h"
#include "hud/offers/FacebookPanel.h"
#include "hud/offers/GemBonusPanel.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;

class Hud : public LevelTest {
protected:
    Hud() { Open(OneCar); }

    void LeaveAndComeBack()
    {
        // Losing and regaining focus stands for a visit to another app, and the half second leaves
        // time for the answer to it.
        Send(Platform::FocusEvent{false});
        Send(Platform::FocusEvent{true});
        RunFor(0.5);
    }

    void DoubleTap(std::string_view path)
    {
        TapWhenReady(path);
        // The second tap is sent without waiting for the button to be ready, as an impatient
        // player would.
        TapAnyway(path);
        RunFor(0.5);
    }
};

TEST_F(Hud, AGainShowsAfterItsCoinsHaveLandedAndAPurchaseAtOnce)
{
    const Vec3 rest = Shown("CoinHud/Bg")->LocalPosition();
    int landings = 0;
    CoinHud::Pay(30, CoinEarnWay::Box, [&] { ++landings; });
    RunFor(0.2);
    // Comes 0.2 s after the first payment, so that the two animations overlap. The player has 50
    // coins, and the counter must end at 50 + 30 + 5 = 85.
    CoinHud::Pay(5, CoinEarnWay::Box, [&] { ++landings; });
    RunFor(0.8);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(TextOf("CoinHud/Count"), "50");
    EXPECT_EQ(TextOf("CoinHud/Incremental"), "+5");

    RunFor(1.1);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(TextOf("CoinHud/Count"), "85");
    EXPECT_EQ(Shown("CoinHud/Bg")->LocalPosition(), rest) << "after two shakes that overlapped";

    // No time runs between the purchase and the check, so the counter has to show 85 - 80 = 5
    // within the call.
    Player().UseCoins(80, CoinUseWay::BuyCarSkin);
    EXPECT_EQ(TextOf("CoinHud/Count"), "5");
}

TEST_F(Hud, TheCoinCounterOffersCoinsForAFinishedVideo)
{
    TapWhenReady("CoinHud/Bg");
    TapWhenReady("RvBtn");
    EXPECT_FALSE(CanTap("CancelBtn"));
    // An unfinished video pays nothing and must leave the button usable for the next try.
    Ads().FinishVideo(false);
    EXPECT_EQ(Player().Coins(), 50);

    DoubleTap("RvBtn");
    Ads().FinishVideo(true);
    RunFor(0.5);
    // One call from the failed try and one from the double tap, whose second tap must not ask for
    // another video.
    EXPECT_THAT(Ads().Calls, Contains("ShowRewardVideo AddCoins").Times(2));
    EXPECT_EQ(Player().Coins(), 150);
    EXPECT_TRUE(Level().IsPlayable());
}

TEST_F(Hud, TheUpdateRewardIsPaidOnce)
{
    Panel::Open(AppUpdateRewardPanel::PATH);
    DoubleTap("AppUpdateRewardPanel/ClaimBtn");
    EXPECT_EQ(Player().Coins(), 1050);
    EXPECT_EQ(Player().Gems(), 20);
    EXPECT_EQ(Player().ClaimedAppUpdateRewardVersion(), Platform::Product::Version());
}

TEST_F(Hud, FollowingPaysOnTheWayBackAndOnlyOnce)
{
    Panel::Open(FacebookPanel::PATH);
    RunFor(0.5);
    LeaveAndComeBack();
    // Coming back pays nothing unless the follow button was tapped first.
    EXPECT_FALSE(IsOpen("GemBonusPanel"));

    TapWhenReady("FollowBtn");
    LeaveAndComeBack();
    EXPECT_THAT(EventsOf("Media_"), ElementsAre("Media_Notice_show", "Media_Facebook_click", "Media_Facebook_success"));
    // The return only opens the gem panel. The gems come with its claim button.
    EXPECT_EQ(Player().Gems(), 0);
    DoubleTap("GemBonusPanel/ClaimBtn");
    EXPECT_EQ(Player().Gems(), 20);

    // Even a panel opened again by hand must not pay a second time.
    Panel::Open(GemBonusPanel::PATH);
    DoubleTap("GemBonusPanel/ClaimBtn");
    EXPECT_EQ(Player().Gems(), 20);
    EXPECT_TRUE(Level().IsPlayable());
}

TEST_F(Hud, TheAssistantEndsOnItsLatestTextHoweverSoonThatComes)
{
    // The text changes at once, 0.45 s into the first animation, or long after it. In each case
    // the new text must end opaque, with its mask at the full width of 620.
    for (const double pause : {0.0, 0.45, 2.0}) {
        auto& assistant = Panel::Open(Assistant::PATH).Wait()->Require<Assistant>();
        assistant.PlayInitAnimOnLrStructure("Tutorial-Assistant2");
        RunFor(pause);
        assistant.PlayPopOutDialogAnim([&] { assistant.PlayPopInDialogAnim("Tutorial-Assistant3"); });
        RunFor(1.5);

        const Label& words = Shown("LRStructure/Content")->Require<Label>();
        EXPECT_EQ(words.Text(), TextUtils::GetLocalizedString("Tutorial-Assistant3")) << pause;
        EXPECT_EQ(words.GetColor().A, 1) << pause;
        EXPECT_NEAR(Shown("LRStructure/Mask")->GetRect().Size().x, 620, 0.01) << pause;
        // Removes the assistant at once, so that the next pause starts with a fresh one.
        assistant.GetNode().DestroyNow();
    }
}

}  // namespace
}  // namespace Velmora
