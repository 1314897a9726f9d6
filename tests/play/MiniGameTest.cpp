/*
 * Starts games from a made-up save in which the mini game is due, or one win short of it, and
 * checks whether it is offered and what it pays. The tests tap through the ring and end with the
 * same check: back in level 6, no panel open, and the expected coins and gems.
 */
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

constexpr int OfferInterval = 3;

GameStart AfterWinning(int levels)
{
    // With an interval of 3, a count of 2 brings no offer and 3 does.
    return {.Preferences = {{"lastSTCInterval", levels}},
            .SyncData = {{"lv", 6}, {"coins", 100}},
            .Settings = {{"remote_config", {{"smash_the_car_interval", OfferInterval}}}}};
}

void EnterTheRing(Driver& game)
{
    game.Tap("STC_EntryPanel/ContinueBtn");
    game.Do("until HitButton");
}

void BeatTheCar(Driver& game, double secondsBetweenTaps)
{
    for (int taps = 0; game.IsVisible("HitButton"); ++taps) {
        // Ends a fight that would never finish; the assertion leaves only this helper.
        ASSERT_LT(taps, 400);
        game.Do("tap HitButton");
        game.Do("wait " + std::to_string(secondsBetweenTaps));
    }
}

void ExpectBackInTheLevel(Driver& game, int coins, int gems)
{
    game.Do("until-playable 20");
    const nlohmann::json state = game.State();
    EXPECT_EQ(state["level"]["number"], 6);
    EXPECT_THAT(state["panels"], testing::IsEmpty());
    EXPECT_EQ(state["coins"], coins);
    EXPECT_EQ(state["gems"], gems);
}

TEST(MiniGame, IsOfferedAtTheRemoteIntervalAndOnlyOnce)
{
    Driver early(AfterWinning(OfferInterval - 1));
    ExpectBackInTheLevel(early, 100, 0);

    Driver game(AfterWinning(OfferInterval));
    game.Tap("STC_EntryPanel/SkipBtn");
    ExpectBackInTheLevel(game, 100, 0);
    game.Restart();
    ExpectBackInTheLevel(game, 100, 0);
}

TEST(MiniGame, SlowTapsWinThePlainPrize)
{
    Driver game(AfterWinning(OfferInterval));
    EnterTheRing(game);
    BeatTheCar(game, 1.1);
    game.Tap("STC_WinPanel/ClaimBtn");
    // The prize is 500 coins on top of the 100, and 20 gems.
    ExpectBackInTheLevel(game, 600, 20);
}

TEST(MiniGame, FastTapsAndAVideoWinDouble)
{
    Driver game(AfterWinning(OfferInterval));
    EnterTheRing(game);
    BeatTheCar(game, 0.08);
    game.Tap("STC_WinPanel/RewardBtn");
    game.Do("until AdOverlay");
    // Doubled: 100 + 2 * 500 coins, and 2 * 20 gems.
    ExpectBackInTheLevel(game, 1100, 40);
}

TEST(MiniGame, LeavingEarlyPaysNothing)
{
    Driver game(AfterWinning(OfferInterval));
    EnterTheRing(game);
    game.Tap("Hud/PauseButton");
    game.Tap("STC_PausePanel/ExitBtn");
    ExpectBackInTheLevel(game, 100, 0);
}

}  // namespace
}  // namespace Velmora
