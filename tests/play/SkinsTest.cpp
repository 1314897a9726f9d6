/*
 * Plays a purchase of a car skin and of a guard skin through the running game, by commands to a
 * driver, and checks that both are worn at once and still worn after a restart. Each tab is tried
 * twice: first a card that costs more than the player has, which leads to an offer to cancel, then
 * one that can be paid for. TapCard picks the cards out of the game's own list of nodes, and the
 * state is compared before, between and after.
 */
#include "remote/Player.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace testing;
using nlohmann::json;

/// Taps a card of the open tab by its price or its progress, scrolling until one is in view.
void TapCard(Driver& game, const std::string& label)
{
    // The nodes are read anew each turn, because the wheel at the end of the turn moves the cards.
    for (int turn = 0; turn < 60; ++turn) {
        game.Do("wait 0.5");
        const json nodes = game.Do("ui").at("nodes");
        for (const json& node : nodes) {
            const json& rect = node.at("rect");
            // The label alone could match other text, so the path must name a SkinCell too. A card
            // outside the band from 400 to 1100 is passed over until scrolling brings it in.
            if (node.value("text", "") == label &&
                node.at("path").get<std::string>().find("SkinCell") != std::string::npos && rect[1] > 400 &&
                rect[1] < 1100) {
                const std::string point = fmt::format("{} {}", rect[0].get<int>() + 5, rect[1].get<int>() + 5);
                game.Do("touch 0 down " + point);
                game.Do("touch 0 up " + point);
                return;
            }
        }
        game.Do("wheel -3 375 700");
    }
    FAIL() << "no card says " << label;
}

TEST(PlaySkins, APurchaseIsWornAtOnceAndAfterARestart)
{
    GameStart start = Player::StartAt(4);
    // 2100 coins are too few for the card at 2400 but leave 100 after the one at 2000. 160 gems
    // are too few for 300 but leave 10 after 150.
    start.SyncData.update({{"coins", 2100}, {"gems", 160}});
    Driver game(start);
    Player::EnterLevel(game);
    const json before = game.State();

    game.Tap("Hud/SkinBtn");
    TapCard(game, "2400");
    game.Tap("WatchRVPanel/CancelBtn");
    TapCard(game, "2000");
    game.Tap("UnlockSkinPanel/ContinueBtn");
    game.Do("until-playable");

    game.Tap("Hud/SkinBtn");
    game.Tap("SkinPanel/GuardBtn");
    TapCard(game, "300");
    game.Tap("GetGemPanel/CancelBtn");
    TapCard(game, "150");
    game.Tap("UnlockSkinPanel/ContinueBtn");
    game.Do("until-playable");

    const json worn = game.State();
    EXPECT_EQ(worn.at("level"), before.at("level"));
    // Each holds for an empty list as well, so the list must also be shown to have meshes in it.
    EXPECT_THAT(worn.at("skins").at("car_meshes"),
                AllOf(Not(IsEmpty()),
                      Each(ResultOf([](const json& mesh) { return mesh.get<std::string>(); }, HasSubstr("Cars/5/")))));
    EXPECT_EQ(worn.at("skins").at("guard"), 13);

    game.Restart();
    Player::EnterLevel(game);
    const json again = game.State();
    EXPECT_EQ(again.at("skins"), worn.at("skins"));
    EXPECT_EQ(again.at("coins"), 100);
    EXPECT_EQ(again.at("gems"), 10);
}

}  // namespace
}  // namespace Velmora
