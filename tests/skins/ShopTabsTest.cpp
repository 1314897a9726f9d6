/*
 * Drives the skin shop by taps and wheel events, as a player would, and checks which cards answer,
 * how the news dots move between tabs, and that the scrolled list reuses its rows. Tests set the
 * player's coins or the news flags before OpenShop where these matter, then reach cards through
 * TapCard, which scrolls as needed.
 */
#include "skins/shop/RowCell.h"
#include "skins/shop/SkinPanel.h"
#include "support/LevelTest.h"

namespace Velmora {
namespace {

using namespace testing;
using Script::Skin::SkinCell;

class ShopTabs : public LevelTest {
protected:
    void OpenShop()
    {
        Open(OneCar);
        TapWhenReady("SkinBtn");
        RunFor(0.5);
    }

    void ScrollDown()
    {
        Send(Platform::WheelEvent{-1, Interface::ScreenRect(*Shown("SkinPanel")).Center()});
        RunFrames(5);
    }

    /// Scrolls until the card is within reach.
    void TapCard(int id)
    {
        for (int turn = 0; turn < 100; ++turn) {
            for (const SkinCell* card : Shown("SkinPanel")->GetAllInChildren<SkinCell>()) {
                // The id is read from the card's present data, since a row that is recycled shows
                // other skins. A card may exist and yet be out of reach, so the tap is tested
                // first.
                if (card->GetNode().IsActiveInScene() && card->CellData()->Id == id &&
                    Interface::Get().TapReaches(card->GetNode())) {
                    Tap(*card);
                    return RunFor(0.5);
                }
            }
            ScrollDown();
        }
        // An exception ends the whole test, so no later check runs as if the card had been tapped.
        throw std::runtime_error("the card never came into view");
    }
};

TEST_F(ShopTabs, NeitherTheSkinInUseNorALockedLevelSkinAnswersATap)
{
    // Plenty of coins, so that a lack of money cannot be why the taps do nothing.
    Player().SetCoins(9999);
    OpenShop();
    TapCard(UserDataManager::DEFAULT_CAR_SKIN_ID);
    TapCard(2);
    EXPECT_EQ(Panel::ShowingCount(), 1);
    EXPECT_EQ(Player().Coins(), 9999);
    EXPECT_EQ(Player().CurrentCarSkinId(), UserDataManager::DEFAULT_CAR_SKIN_ID);
}

TEST_F(ShopTabs, TheFirstWithNewsOpensAndEachDotGoesOnLeaving)
{
    SkinManager& skins = Managers::Skin();
    skins.SetNotify(SkinType::Guard, true);
    skins.SetNotify(SkinType::Exhaust, true);
    OpenShop();
    // Guard was flagged first, yet the exhaust tab opens, so the tabs' own order decides.
    EXPECT_TRUE(Shown("ExhaustSkinCell"));

    TapWhenReady("SkinPanel/GuardBtn");
    RunFor(0.5);
    EXPECT_FALSE(skins.IsNotifyOf(SkinType::Exhaust));
    // The button keeps its dot because the guard tab still has news. Leaving that tab by closing
    // the shop clears the last one.
    EXPECT_TRUE(Shown("SkinBtn/RedNotify"));
    TapWhenReady("SkinPanel/BackBtn");
    EXPECT_FALSE(Shown("SkinBtn/RedNotify"));
}

TEST_F(ShopTabs, ARecycledRowKeepsItsThreeCards)
{
    OpenShop();
    for (int turn = 0; turn < 40; ++turn) {
        ScrollDown();
    }
    const auto rows = Shown("CarSkinCanvas")->GetAllInChildren<RowCell>();
    // 20 listed cars at three to a row would need seven rows, so fewer than seven shows that rows
    // are reused.
    EXPECT_THAT(rows, SizeIs(AllOf(Gt(0), Lt(7))));
    for (const RowCell* row : rows) {
        EXPECT_EQ(row->GetNode().ChildCount(), RowCell::COLUMN);
    }
}

}  // namespace
}  // namespace Velmora
