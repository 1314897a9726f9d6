/*
 * Buys a theme with each currency and checks the price taken, the offer made to a player who is
 * short, and what remains on disk when a write fails or is the last one. The same tests run once
 * for each Purchase. A purchase has two steps: the click on the card pays and unlocks, and the
 * button of the popup puts the skin on. The last test depends on that split, as it compares a
 * state after the first step with one after both.
 */
#include "skins/shop/SkinPanel.h"
#include "support/LevelTest.h"
#include "support/WriteFaults.h"

namespace Velmora {
namespace {

// One case of the suite. The price is in one currency, and a zero marks the one that is not asked
// for.
struct Purchase {
    const char* Name;
    int ThemeId;
    int Coins;
    int Gems;
    /// What a player who is short is offered.
    const char* Offer;
};

class Shop : public LevelTest, public testing::WithParamInterface<Purchase> {
protected:
    static const SkinInfo& Wanted() { return *Managers::Skin().GetSkinInfoById(SkinType::Theme, GetParam().ThemeId); }

    /// The shop stays on its first tab, the cars.
    void TryToBuyWith(int coins, int gems)
    {
        Load({.Width = 4, .Height = 6, .Cars = {CarData{}}});
        Player().SetCoins(coins);
        Player().SetGems(gems);
        Panel::Open(SkinPanel::PATH);
        RunFor(1);
        // Calls the panel's handler directly, so the theme's tab need not be open nor its card in
        // view.
        World::Get().FindAll<SkinPanel>().at(0)->OnClickCell(Wanted());
        RunFor(1);
    }
};

TEST_P(Shop, TakesThePriceAndPutsTheSkinOnAfterThePopup)
{
    TryToBuyWith(GetParam().Coins, GetParam().Gems);
    // The player had exactly the price, so both balances end at zero.
    EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), std::pair(0, 0));
    EXPECT_TRUE(Wanted().IsUnlocked());

    TapWhenReady("UnlockSkinPanel/ContinueBtn");
    RunFor(1);
    EXPECT_EQ(Managers::Skin().GetCurLoadedSkinRes(SkinType::Theme), &Wanted());
    // The shop was on the cars' tab, yet buying a theme must leave the car skin alone.
    EXPECT_EQ(Player().CurrentCarSkinId(), UserDataManager::DEFAULT_CAR_SKIN_ID);
    EXPECT_THAT(World::Get().FindAll<SkinPanel>(), testing::IsEmpty());

    Restart();
    EXPECT_TRUE(Wanted().IsUnlocked());
    EXPECT_TRUE(Wanted().IsSelected());
}

TEST_P(Shop, OffersAWayToEarnToAPlayerWhoIsOneShort)
{
    constexpr int Plenty = 9000;
    // Only the currency of the price is one short: 4999 coins with 9000 gems, or 299 gems with
    // 9000 coins. Plenty of the other must not pay for the skin.
    const int coins = GetParam().Coins > 0 ? GetParam().Coins - 1 : Plenty;
    const int gems = GetParam().Gems > 0 ? GetParam().Gems - 1 : Plenty;
    TryToBuyWith(coins, gems);
    EXPECT_EQ(std::pair(Player().Coins(), Player().Gems()), std::pair(coins, gems));
    EXPECT_FALSE(Wanted().IsUnlocked());
    EXPECT_TRUE(IsOpen(GetParam().Offer));
}

TEST_P(Shop, LosesNothingWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    KeepPreferencesOnDisk();
    // Every trial starts from the same files. The game is closed and its data cleared before they
    // are replaced, so that the restart reads the new save and not what was in memory.
    const auto begin = [this] {
        CloseGame();
        GameData::ClearCurrent();
        WriteSave(fmt::format(R"({{"lv":5,"coins":{},"gems":{}}})", GetParam().Coins, GetParam().Gems));
        RemovePreferences();
        Restart();
        Load({.Width = 4, .Height = 6, .Cars = {CarData{}}});
        Panel::Open(SkinPanel::PATH);
        RunFor(1);
    };
    const auto buy = [this] {
        World::Get().FindAll<SkinPanel>().at(0)->OnClickCell(Wanted());
        RunFor(1);
    };
    // Reads the state after a restart and a few frames, so it is what the next start makes of the
    // files, whatever the last run managed to write.
    const auto nextStart = [this] {
        Restart();
        RunFrames(3);
        return ReadPersistedState(Outside().Data.Path(), {"sync_data", "prefs.json themeSkin"});
    };
    const auto close = [this] {
        CloseGame();
        GameData::ClearCurrent();
    };
    const StateChange bought{.Begin = begin, .Make = buy, .Close = close, .NextStart = nextStart};
    const StateChange worn{.Begin = begin,
                           .Make =
                               [this, buy] {
                                   buy();
                                   TapWhenReady("UnlockSkinPanel/ContinueBtn");
                                   RunFor(1);
                               },
                           .Close = close,
                           .NextStart = nextStart};
    // Besides the states before and after, the one at the popup is passed in as well: paid for and
    // unlocked, but not yet worn. A run cut short between the two steps ends there.
    ExpectEveryWriteFaultToKeepTheChangeWhole(worn, {bought.Result()});
}

INSTANTIATE_TEST_SUITE_P(Currencies, Shop,
                         testing::Values(Purchase{"Coins", 15, 5000, 0, "WatchRVPanel"},
                                         Purchase{"Gems", 12, 0, 300, "GetGemPanel"}),
                         [](const auto& purchase) { return purchase.param.Name; });

}  // namespace
}  // namespace Velmora
