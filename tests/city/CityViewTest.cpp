/*
 * Plays the city as a player would, with taps, drags and open panels, and checks what is shown,
 * charged and paid out. Enter writes a save, starts the managers and waits for the city to load;
 * the helpers then find buildings by index and panel parts by path. Time moves only as a test runs
 * frames, so the waits decide whether a tap falls into an animation or after it. The parameterised
 * tests at the end repeat purchases with failing writes and compare what the next start finds.
 */
#include "Script/Utils/Lifetime/IndestructibleRoot.h"
#include "city/BuildManager.h"
#include "city/buildings/Building.h"
#include "city/buildings/EmojiBubble.h"
#include "city/controller/BuildController.h"
#include "city/panels/BuildCard.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/LoadScenePanel.h"
#include "core/scenes/Utils.h"
#include "core/ui/panels/Panel.h"
#include "core/ui/panels/Toast.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/levels/PuzzleStore.h"
#include "hud/counters/CoinHud.h"
#include "platform/storage/FileFaults.h"
#include "skins/SkinManager.h"
#include "support/GameTest.h"
#include "support/WriteFaults.h"

namespace Velmora {
namespace {

using namespace testing;

// Building indices count through the whole scene, city after city. They equal building ids only in
// the scene's first city.
class CityView : public GameTest {
protected:
    // An index as well as an id, valid for the first city.
    static constexpr int GemBuilding = 5;

    // The levels are those of the given city's coin buildings, in order, and missing ones count as
    // 0. The default money is enough for the purchases of the tests that do not set their own.
    void Enter(int city, std::string_view levels, int coins = 1000, int gems = 100)
    {
        WriteSave(fmt::format(R"({{"lv": 20, "coins": {}, "gems": {}, "building": {{"city": {}, "lvs": "{}"}}}})",
                              coins, gems, city, levels));
        StartManagers<PuzzleStore, SkinManager, BuildManager>();
        Managers::Build().EnterCity();
        FinishTrip();
    }

    // Three seconds cover a change of scene. The assertion ends only this helper when it fails,
    // and the test itself goes on.
    void FinishTrip()
    {
        RunFor(3);
        ASSERT_THAT(World::Get().FindAll<LoadScenePanel>(), IsEmpty());
    }

    // Dereferenced without a check, so this and the helpers built on it may be used only while a
    // city is loaded.
    static BuildController& City() { return *BuildController::Current(); }
    static Building& At(int index) { return *City().Buildings().at(index); }
    static Vec2 OnScreen(int index) { return Camera::Main()->WorldToScreenPoint(At(index).GetNode().Position()); }
    static std::string PictureOf(int index) { return At(index).BuildingRenderer->GetSprite()->Name(); }
    static bool IsOpen(std::string_view path) { return World::Get().Find(path) != nullptr; }
    static Node& Part(std::string_view path) { return City().ScreenCanvas().Require(path); }
    static std::string TextOf(std::string_view path) { return Part(path).Require<Label>().Text(); }

    // Goes through a tap on the screen, so the button has to be reachable by touch, unlike a
    // direct call of its handler.
    void Click(std::string_view path) { Tap(Part(path).Require<Button>()); }

    // Moves the camera over the building and keeps its distance. The frame lets the new position
    // take effect before screen points are worked out from it.
    void LookAt(int index)
    {
        City().VCamera().SetPosition({Vec2(At(index).GetNode().Position()), City().VCamera().Position().z});
        RunFrame();
    }

    // The building is brought to the middle first, because its point might otherwise lie off the
    // screen or under the interface. The wait lets the card arrive.
    void OpenCard(int index)
    {
        LookAt(index);
        Tap(OnScreen(index));
        RunFor(0.6);
    }

    // Waits out the show of the purchase, during which the card takes no further click.
    void Upgrade()
    {
        Click("UpgradePanel/SafeArea/Bg/UpgradeBtn");
        RunFor(1);
    }

    void CloseCard()
    {
        Click("UpgradePanel/SafeArea/Bg/CloseBtn");
        RunFor(1.5);
    }
};

// The 90 coins pay for level 1 at 35 and level 2 at 45. The 10 left over do not buy level 3, so
// the last click changes nothing.
TEST_F(CityView, TheCardSellsLevelAfterLevelWhileTheMoneyLasts)
{
    Enter(0, "1", 35 + 45 + 10);
    OpenCard(1);
    EXPECT_EQ(TextOf("UpgradePanel/SafeArea/Bg/UpgradeBtn/CoinUnlock/CoinCount"), "35");
    // The handler is called twice within one frame, which two taps could not do.
    City().CurrentBuildCard()->OnUpgradeClicked();
    City().CurrentBuildCard()->OnUpgradeClicked();
    RunFor(1);
    EXPECT_EQ(At(1).Data().Level(), 1) << "the second click came during the first one's show";
    // Building 0 from the save and building 1, just bought.
    EXPECT_EQ(Analytics().Properties["buildings"], "2");

    Upgrade();
    Upgrade();
    EXPECT_EQ(TextOf("UpgradePanel/SafeArea/Bg/Progress/BackGround/Fill/Text"), "2/3");
    EXPECT_EQ(Player().Coins(), 10);
    EXPECT_THAT(Analytics().Events, Contains("City_upgrade_building block=0 build=1 lv=2"));

    CloseCard();
    // Pictures count from 0 and levels from 1, so level 2 shows picture 1.
    EXPECT_EQ(PictureOf(1), "shop_1");
    EXPECT_TRUE(At(1).UpgradeRender->GetNode().IsActiveInScene());
    // The pin shows whether the next level can be paid for. 10 coins are too few for building 0,
    // and the 100 paid in below change its picture without a purchase.
    EXPECT_EQ(At(0).UpgradeRender->GetSprite()->Name(), "img_update_nocoins");

    CoinHud::PayOffer(100, CoinEarnWay::RewardVideo);
    RunFor(1.5);
    EXPECT_EQ(At(0).UpgradeRender->GetSprite()->Name(), "img_update");
}

TEST_F(CityView, AMergeThatLandsInTheCityShowsWhatItBuilt)
{
    Enter(0, "1");
    // A building that has not been bought shows no upgrade pin.
    ASSERT_FALSE(At(1).UpgradeRender->GetNode().IsActiveInScene());
    // As a merge with the server's copy leaves the document.
    Managers::SyncData().SetDictionaryMember("building", "lvs", "3,2");
    Managers::SyncData().OnDataUpdated.Emit();
    RunFrame();

    ASSERT_TRUE(At(1).BuildingRenderer->GetSprite()) << "still for sale";
    EXPECT_EQ(PictureOf(1), "shop_1");
    EXPECT_TRUE(At(1).UpgradeRender->GetNode().IsActiveInScene());
}

// The handler is called directly at the start of the fade and again after a tap on the building
// 0.3 seconds later. Neither call may take coins.
TEST_F(CityView, AFadingCardSellsNothing)
{
    Enter(0, "2");
    OpenCard(0);
    BuildCard& card = *City().CurrentBuildCard();
    card.PlayFadeOutAnim();
    card.OnUpgradeClicked();
    RunFor(0.3);
    Tap(OnScreen(0));
    card.OnUpgradeClicked();
    EXPECT_EQ(Player().Coins(), 1000);
}

TEST_F(CityView, AShowCutShortLeavesNothingBehindForTheNextBuilding)
{
    Enter(0, "2");
    OpenCard(1);
    // Clicked without the wait of Upgrade, so that the card closes in the middle of the show.
    // Building 0 then reaches its top level, and its reward panel must open exactly once.
    Click("UpgradePanel/SafeArea/Bg/UpgradeBtn");
    CloseCard();
    OpenCard(0);
    Upgrade();
    EXPECT_EQ(std::ranges::count(World::Get().FindAll<Panel>(), "DoubleGemPanel",
                                 [](const Panel* panel) { return panel->GetNode().Name(); }),
              1);
}

// The last level of building 2 brings a gem reward and completes the first group, which puts
// building 3 on sale and moves the camera to it.
TEST_F(CityView, AVideoDoublesTheGemsAndTheNextGroupOpens)
{
    Enter(0, "3,3,2");
    OpenCard(2);
    Upgrade();
    EXPECT_EQ(TextOf("DoubleGemPanel/SafeArea/Bg/RvBtn/Text"), "+4");
    Click("DoubleGemPanel/SafeArea/Bg/RvBtn");
    // A claim while the video is pending pays nothing, and neither does a video that is broken
    // off. The panel stays open for a second try.
    Click("DoubleGemPanel/SafeArea/Bg/ClaimBtn");
    Ads().FinishVideo(false);
    EXPECT_EQ(Player().Gems(), 100);

    RunFor(1);
    Click("DoubleGemPanel/SafeArea/Bg/RvBtn");
    EXPECT_THAT(Ads().Calls, Contains("ShowRewardVideo DoubleBuilding").Times(2));
    Ads().FinishVideo(true);
    // The video has already earned the 4 gems, so this claim must not add to them.
    Click("DoubleGemPanel/SafeArea/Bg/ClaimBtn");
    RunFor(2);
    EXPECT_EQ(Player().Gems(), 104);
    EXPECT_EQ(Panel::ShowingCount(), 0);
    EXPECT_EQ(At(3).State(), BuildingState::CanBuy);
    EXPECT_LT(glm::distance(OnScreen(3), Screen::Size() / 2.0f), 1);
}

// Three levels at 4, 7 and 10 gems leave 79 of 100. The top level pays 150 coins directly, where a
// coin building would open a panel.
TEST_F(CityView, AGemBuildingCostsGemsAndPaysCoinsWithoutAPanel)
{
    Enter(0, "1");
    OpenCard(GemBuilding);
    Upgrade();
    Upgrade();
    Upgrade();
    RunFor(2);
    EXPECT_EQ(Player().Gems(), 100 - 4 - 7 - 10);
    EXPECT_EQ(Player().Coins(), 1150);
    EXPECT_EQ(Panel::ShowingCount(), 0);
    EXPECT_EQ(PictureOf(GemBuilding), "build_fountain_2");
}

// The last level of building 4 finishes the city. Its gem reward comes first and the city's own
// panel after it.
TEST_F(CityView, AFinishedCityPaysOnceAfterItsShow)
{
    Enter(0, "3,3,3,3,2");
    OpenCard(4);
    Upgrade();
    Click("DoubleGemPanel/SafeArea/Bg/ClaimBtn");
    // Noted after the purchase, so that the price of the level does not enter the comparison.
    const int coins = Player().Coins();
    RunFor(2);
    Click("CompletedBlockPanel/SafeArea/RewardClaimPart/ClaimBtn");
    // The claim button does nothing before its show is over. Of the two clicks that follow, one
    // pays the 100 coins.
    EXPECT_EQ(Player().Coins(), coins);
    RunFor(1.5);
    Click("CompletedBlockPanel/SafeArea/RewardClaimPart/ClaimBtn");
    Click("CompletedBlockPanel/SafeArea/RewardClaimPart/ClaimBtn");
    RunFor(2);
    EXPECT_EQ(Player().Coins(), coins + 100);
    EXPECT_EQ(Panel::ShowingCount(), 0);
}

// Repeated taps must not pile up messages: two on a locked building leave one toast, and twelve on
// a finished one leave one toast and four bubbles. Neither kind of building opens a card.
TEST_F(CityView, LockedAndFinishedBuildingsAnswerWithOneToastAndFewBubbles)
{
    Enter(0, "3");
    Tap(OnScreen(4));
    Tap(OnScreen(4));
    ASSERT_THAT(World::Get().FindAll<Toast>(), SizeIs(1));
    EXPECT_LE(Interface::ScreenRect(City().WorldCanvas().Require("LockToast/Bg")).Max().x, Screen::Size().x);
    RunFor(2);

    LookAt(0);
    for (int tap = 0; tap < 12; ++tap) {
        Tap(OnScreen(0));
    }
    ASSERT_THAT(World::Get().FindAll<Toast>(), SizeIs(1));
    EXPECT_EQ(World::Get().FindAll<Toast>()[0]->ContentText().Text(), "Top level!");
    ASSERT_THAT(World::Get().FindAll<EmojiBubble>(), SizeIs(4));
    EXPECT_TRUE(World::Get().FindAll<EmojiBubble>()[0]->EmojiSprite->GetSprite());
    RunFor(2);
    EXPECT_THAT(World::Get().FindAll<EmojiBubble>(), IsEmpty());
    EXPECT_FALSE(City().CurrentBuildCard());
}

// A drag moves the city with the finger and is no tap when it ends, even though it began on a
// building.
TEST_F(CityView, NeitherADragNorATouchOfTheInterfaceTapsABuilding)
{
    Enter(0, "1");
    const Vec2 start = OnScreen(0);
    const Vec2 end = start - Vec2(120, 20);
    Press(start);
    MoveTo(end);
    RunFor(0.5);
    EXPECT_LT(glm::distance(OnScreen(0), end), 2) << "the city follows the finger";
    Lift(end);
    RunFor(0.6);
    EXPECT_FALSE(City().CurrentBuildCard());

    OpenCard(0);
    // With the card open this point belongs to the interface, so the card stays with building 0
    // instead of turning to building 1.
    Tap(OnScreen(1));
    EXPECT_EQ(City().CurrentBuildCard()->CurrentBuilding(), &At(0));
}

TEST_F(CityView, ABuildingBehindAFinishedOneAnswersAtItsPlotAndAtItsPin)
{
    // City 12 puts seven buildings before those of city 13, so id 6 of city 13 is index 13.
    constexpr int Hidden = 7 + 6;  // After the first city of its scene.
    Enter(13, "3,3,3,3,3,3,1");
    const Vec3 pin = At(Hidden).UpgradeRender->WorldBounds().Center();
    // Both points are worked out before the first tap. The second works only if the view is back
    // in place once the card has closed.
    for (const Vec2& point : {OnScreen(Hidden), Vec2(Camera::Main()->WorldToScreenPoint(pin))}) {
        Tap(point);
        RunFor(0.6);
        ASSERT_TRUE(IsOpen("UpgradePanel"));
        // Scene, city and building id.
        EXPECT_EQ(City().CurrentBuildCard()->CurrentBuilding()->IndexStr(), "2_13_6");
        CloseCard();
    }
}

// Scene 3 is the last, so the next one is scene 0, whose first city is shown as "City 1". The way
// back wraps round as well, and the level bought before the trip is still there.
TEST_F(CityView, AChangeOfSceneClosesTheCardAndGoesRound)
{
    Enter(18, "1");
    OpenCard(1);
    Upgrade();
    City().AsyncSwitchToCityAdditiveScene_Next();
    FinishTrip();
    EXPECT_FALSE(IsOpen("UpgradePanel"));
    EXPECT_EQ(TextOf("Hud/IndicatorBg/Indicator"), "City 1");
    City().AsyncSwitchToCityAdditiveScene_Previous();
    FinishTrip();
    EXPECT_EQ(PictureOf(1), "food_store_0");
}

// The reload starts right after a tap that brings out a bubble. Afterwards a tap must give exactly
// one, complete with its picture.
TEST_F(CityView, AReloadBringsAWorkingCityBack)
{
    Enter(0, "3");
    Tap(OnScreen(0));
    City().StartRoutine(Utils::ReloadScene());
    FinishTrip();
    EXPECT_THAT(World::Get().Scenes(), SizeIs(2));
    LookAt(0);
    Tap(OnScreen(0));
    ASSERT_THAT(World::Get().FindAll<EmojiBubble>(), SizeIs(1));
    EXPECT_TRUE(World::Get().FindAll<EmojiBubble>()[0]->EmojiSprite->GetSprite());
}

// Scenes run from 0 to 3, so 7 cannot be loaded. The player ends up in the puzzle instead of an
// empty city, and the looping sound must not follow them there.
TEST_F(CityView, AMissingSceneLeadsBackToThePuzzleAndTheAmbienceStops)
{
    const auto isAmbiencePlaying = [] {
        // A source may have no clip, so that is checked before the name is read.
        return std::ranges::any_of(World::Get().FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->Clip() && source->Clip()->Name() == "loop";
        });
    };
    Enter(0, "1");
    EXPECT_TRUE(isAmbiencePlaying());
    Managers::Build().StartCo_AsyncSwitchToCityAdditiveScene(7, {}, true);
    FinishTrip();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("City 7")));
    EXPECT_TRUE(Utils::IsInGameScene());
    EXPECT_FALSE(isAmbiencePlaying());
}

// The button wakes between 2 and 2.3 seconds after the panel opens.
TEST_F(CityView, TheInvitationLeadsToTheCityOnceItsShowIsOver)
{
    StartManagers<BuildManager>();
    const Button& go = Panel::Open("City/Prefab/GotoBuildPanel.prefab").Wait()->Require<Button>("SafeArea/GoBtn");
    RunFor(2);
    EXPECT_FALSE(go.IsInteractable());
    RunFor(0.3);
    Tap(go);
    FinishTrip();
    EXPECT_TRUE(Utils::IsInCityScene());
}

// The three parts follow the bounds of the current picture: particles at half its height, the pin
// at its upper left corner, and the emoji area from the middle up by 0.3 of the height.
TEST_F(CityView, PartsCanBePlacedByThePicture)
{
    Enter(0, "3");
    Building& house = At(0);
    house.ResetParticlePos();
    house.ResetUpdatePos();
    house.ResetEmojiArea();
    const Bounds picture = house.BuildingRenderer->WorldBounds();
    const float height = picture.Max.y - picture.Min.y;
    EXPECT_NEAR(house.ParticlePos->Position().y, picture.Center().y, 0.001);
    EXPECT_LT(glm::distance(Vec2(house.UpgradeRender->GetNode().Position()), {picture.Min.x, picture.Max.y}), 0.001);
    EXPECT_NEAR(house.EmojiArea->WorldBounds().Min.y, picture.Center().y, 0.001);
    EXPECT_NEAR(house.EmojiArea->WorldBounds().Max.y, picture.Center().y + 0.3 * height, 0.001);
}

/// A purchase in the city, from an open card on, with each of its writes to the disk failing, or the last before a
/// kill.
class CityPurchase : public CityView, public WithParamInterface<std::string> {
protected:
    // One purchase together with the state it starts from. City, level list and building id
    // describe the save and the card to open.
    struct Purchase {
        // Also the test parameter and the key for OrAsIn, so it has to be unique.
        std::string Name;
        int City;
        std::string Levels;
        int Building;
        /// Bought before the faults begin.
        int UpgradesBefore = 0;
        // The change itself, run from an open card. What belongs to the preparation goes into
        // Begin, outside the faults.
        std::function<void()> Make;
        /// Purchases whose result a kill part of the way through this one may leave instead.
        std::vector<std::string> OrAsIn;
    };

    CityPurchase() { KeepPreferencesOnDisk(); }

    // Called again for each fault, so it first closes the game that the previous round left.
    void Begin(const Purchase& purchase)
    {
        CloseGame();
        Enter(purchase.City, purchase.Levels);
        const auto& buildings = City().Buildings();
        // The scene's list is searched by city and id because the two differ from the index
        // outside the first city: city 5 has five cities before it in its scene.
        const auto building = std::ranges::find_if(buildings, [&](const Ref<Building>& each) {
            return each->Data().CityId == purchase.City && each->Data().Id == purchase.Building;
        });
        ASSERT_NE(building, buildings.end());
        OpenCard(static_cast<int>(building - buildings.begin()));
        for (int upgrade = 0; upgrade < purchase.UpgradesBefore; ++upgrade) {
            Upgrade();
        }
    }

    // Keeps a reference to the purchase, which therefore has to outlive the returned change.
    StateChange Change(const Purchase& purchase)
    {
        return {.Begin = [this, &purchase] { Begin(purchase); },
                .Make = purchase.Make,
                .Close = [this] { CloseGame(); },
                .NextStart =
                    [this] {
                        // The next start does not enter the city. A reward still owed must
                        // therefore show in the saved data without the panel that offered it.
                        StartManagers<PuzzleStore, SkinManager, BuildManager>();
                        RunFrames(3);
                        return ReadPersistedState(Outside().Data.Path(), {"sync_data"});
                    }};
    }

    // Buys the last level and takes its gems by the given button. The video button pays only once
    // the video has been watched to its end.
    void TakeTheGems(std::string_view button)
    {
        Upgrade();
        Click(fmt::format("DoubleGemPanel/SafeArea/Bg/{}", button));
        if (button == "RvBtn") {
            Ads().FinishVideo(true);
        }
        RunFor(2);
    }

    void ClaimTheCity(std::string_view panel)
    {
        TakeTheGems("ClaimBtn");
        // Together with the two seconds before it, this outlasts the show that keeps the claim
        // button asleep.
        RunFor(1.5);
        Click(fmt::format("{}/SafeArea/RewardClaimPart/ClaimBtn", panel));
        RunFor(2);
        // The end of a scene may lead on to another, so a trip is waited for in either case.
        FinishTrip();
    }
};

TEST_P(CityPurchase, LosesNothingAndPaysNothingTwiceWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    // The whole table is built for each parameter, because a purchase may refer to another by
    // name.
    const std::vector<Purchase> purchases{
        {"ALevelForCoins", 0, "1", 1, 0, [this] { Upgrade(); }},
        {"ALevelForGems", 0, "1", GemBuilding, 0, [this] { Upgrade(); }},
        {"AGemBuildingsLastLevel", 0, "1", GemBuilding, 2, [this] { Upgrade(); }},
        {"ABuildingsLastLevelAndItsGems", 0, "3,3,2", 2, 0, [this] { TakeTheGems("ClaimBtn"); }},
        {"ABuildingsLastLevelAndItsGemsDoubledByAVideo",
         0,
         "3,3,2",
         2,
         0,
         [this] { TakeTheGems("RvBtn"); },
         {"ABuildingsLastLevelAndItsGems"}},
        {"TheLastLevelOfACity", 0, "3,3,3,3,2", 4, 0, [this] { ClaimTheCity("CompletedBlockPanel"); }},
        {"TheLastLevelOfAScene", 5, "3,3,3,3,3,3,2", 6, 0, [this] { ClaimTheCity("CompletedCityPanel"); }},
    };
    // The result of the search is used unchecked: each name in OrAsIn and in the list of
    // parameters must stand in the table.
    const auto named = [&](const std::string& name) -> const Purchase& {
        return *std::ranges::find(purchases, name, &Purchase::Name);
    };
    const Purchase& purchase = named(GetParam());
    // For the doubled gems, a kill after the purchase but before the video's reward may leave the
    // plain reward. That result is produced by a run without faults and accepted beside the states
    // before and after.
    std::vector<PersistedState> alsoKept;
    for (const std::string& other : purchase.OrAsIn) {
        alsoKept.push_back(Change(named(other)).Result());
    }
    ExpectEveryWriteFaultToKeepTheChangeWhole(Change(purchase), alsoKept);
}

// A new purchase has to be added here as well as to the table. The names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Purchases, CityPurchase,
                         Values("ALevelForCoins", "ALevelForGems", "AGemBuildingsLastLevel",
                                "ABuildingsLastLevelAndItsGems", "ABuildingsLastLevelAndItsGemsDoubledByAVideo",
                                "TheLastLevelOfACity", "TheLastLevelOfAScene"),
                         [](const auto& name) { return name.param; });

}  // namespace
}  // namespace Velmora
