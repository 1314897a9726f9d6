/*
 * Walks a player through the city scenes: the guided first upgrade, the finishing of one city and
 * the move to the next, and an exit while rewards are still being handed out. Each test starts
 * from saved progress made by PlayerIn, finds buildings through the state the game reports, and
 * taps them at their reported screen position. Results are read from the state, the visible nodes
 * or, after Quit, the saved data.
 */
#include "remote/Player.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace testing;
using nlohmann::json;

constexpr int Level = 21;

// The string levels holds one number for each building, in the order of their ids: "3,3,3,3,3,3,2"
// leaves building 6 one level short of the others.
GameStart PlayerIn(int city, std::string_view levels)
{
    GameStart start = Player::StartAt(Level);
    start.SyncData["coins"] = 500;
    start.SyncData["building"] = {{"city", city}, {"lvs", levels}};
    return start;
}

// Gives null when no building matches. Reading a field of that with [] yields null and fails the
// comparison, while the at() in TapBuilding throws.
json BuildingOf(Driver& game, int city, int id)
{
    const json buildings = game.State().at("buildings");
    const auto found =
        std::ranges::find_if(buildings, [&](const json& b) { return b["city"] == city && b["id"] == id; });
    return found == buildings.end() ? json() : *found;
}

void TapBuilding(Driver& game, int city, int id)
{
    // The position is asked for anew at each tap, since it is a place on the screen and not in the
    // city.
    game.TapAt(BuildingOf(game, city, id).at("screen"));
    game.Do("wait 0.6");
}

/// Buys the last level of a building, and takes its gems.
void Finish(Driver& game, int city, int id)
{
    TapBuilding(game, city, id);
    game.Tap("UpgradePanel/UpgradeBtn");
    game.Tap("DoubleGemPanel/ClaimBtn");
}

TEST(City, LeadsANewPlayerThroughTheFirstUpgradeAndIsOpenOnTheSecondVisit)
{
    Driver game(PlayerIn(0, ""));
    Player::EnterCity(game);
    EXPECT_THAT(game.TextOf("Assistant/Content"), HasSubstr("Tap this plot"));
    EXPECT_FALSE(game.IsVisible("ExitBtn"));
    TapBuilding(game, 0, 1);
    EXPECT_FALSE(game.IsVisible("UpgradePanel")) << "only the free building answers";

    TapBuilding(game, 0, 0);
    EXPECT_TRUE(game.IsVisible("UpgradeBtn/Free"));
    EXPECT_FALSE(game.IsVisible("UpgradePanel/CloseBtn"));
    game.Tap("UpgradePanel/UpgradeBtn");
    EXPECT_TRUE(game.IsVisible("UpgradeBtn/Free")) << "the closing card goes on saying what was paid";
    EXPECT_FALSE(game.IsVisible("UpgradeBtn/CoinUnlock"));
    game.Tap("GoToGameBtn");
    game.Do("until-playable");
    EXPECT_EQ(game.State()["level"]["number"], Level);
    EXPECT_EQ(game.State()["coins"], 500);

    Player::EnterCity(game);
    EXPECT_FALSE(game.IsVisible("Assistant"));
    EXPECT_TRUE(game.IsVisible("CoinHud"));
    TapBuilding(game, 0, 0);
    game.Tap("UpgradePanel/UpgradeBtn");
    game.Tap("UpgradePanel/CloseBtn");
    game.Tap("ExitBtn");
    game.Do("until-playable");
    game.Quit();
    EXPECT_EQ(game.ReadData("sync_data")["building"]["lvs"], "2");
    // Of two upgrades the first was free and the second cost 40, so 500 coins become 460 and the
    // building stands at level 2.
    EXPECT_EQ(game.ReadData("sync_data")["coins"], 460);
}

TEST(City, FinishingASceneLeadsToTheNextAndTheListLeadsBack)
{
    Driver game(PlayerIn(5, "3,3,3,3,3,3,2"));
    Player::EnterCity(game);
    Finish(game, 5, 6);
    game.Do("until CompletedCityPanel/ClaimBtn");
    // Taken after the building's own gems were claimed, so the differences below are the reward
    // for the city alone: 150 coins and 20 gems.
    const json before = game.State();
    game.Tap("CompletedCityPanel/ClaimBtn");
    game.Do("wait 4");
    EXPECT_EQ(game.State()["coins"], before["coins"].get<int>() + 150);
    EXPECT_EQ(game.State()["gems"], before["gems"].get<int>() + 20);
    // The number shown is not the one in the data: city 5 appears as "City 1" and city 6 as "City
    // 2".
    EXPECT_EQ(game.TextOf("Indicator"), "City 2");
    EXPECT_EQ(BuildingOf(game, 6, 0)["state"], "CanBuy");

    game.Tap("SceneListBtn");
    game.Do("wait 0.5");
    std::vector<std::string> words;
    json firstCard;
    for (const json& node : game.Do("ui")["nodes"].get<std::vector<json>>()) {
        if (node["path"].get<std::string>().find("SceneCell") != std::string::npos && node.value("text", "") != "") {
            words.push_back(node["text"]);
            // Keeps the place of the first text found, the "Visit" of the finished city, and
            // tapping it leads back to city 5.
            firstCard = firstCard.is_null() ? node["rect"] : firstCard;
        }
    }
    EXPECT_THAT(words, ElementsAre("Visit", "City 1", "Continue", "City 2", "City 3", "City 4", "Coming soon"));
    game.TapAt(firstCard);
    game.Do("wait 3");
    EXPECT_THAT(game.State()["panels"], IsEmpty());
    EXPECT_EQ(BuildingOf(game, 5, 6)["level"], 3);
}

TEST(City, LeavingDuringTheLastRewardsFlightEndsAtThePuzzle)
{
    Driver game(PlayerIn(5, "3,3,3,3,3,3,2"));
    Player::EnterCity(game);
    Finish(game, 5, 6);
    game.Tap("CompletedCityPanel/ClaimBtn");
    // Follows the claim with no wait, where the test above gives the rewards four seconds.
    game.Tap("ExitBtn");
    game.Do("until-playable");
    // Gives a switch to the next city, if one were still pending, time to show itself over the
    // puzzle.
    game.Do("wait 2");
    EXPECT_TRUE(game.State()["playable"]);
    EXPECT_FALSE(game.IsVisible("SwitchCityScenePanel"));
    EXPECT_THAT(game.Do("tree TileMap")["tree"], IsEmpty());
}

}  // namespace
}  // namespace Velmora
