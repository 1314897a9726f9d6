#include "platform/image/Bitmap.h"
#include "remote/Player.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using nlohmann::json;

/// A window of the desktop's, and the screen that the game takes in it after starting at 750 x 1334.
struct Shape {
    std::string Window;
    std::string Screen;
};

const Shape Squat{"600 800", "1001x1334"};
const Shape Tall{"450 1050", "750x1750"};

struct Moment {
    std::string Name;
    GameStart Start;
    std::function<void(Driver&)> Reach;
    Shape Resize;
};

/// Every visible node's place, and the screen points of the cars or the buildings.
json Look(Driver& game)
{
    json look = game.Do("ui").at("nodes");
    const json state = game.State();
    for (const char* key : {"level", "buildings"}) {
        if (state.contains(key)) {
            look.push_back(state.at(key));
        }
    }
    return look;
}

Platform::Bitmap Shot(Driver& game)
{
    const std::filesystem::path file = game.DataFolder() / "shot.png";
    game.Do("shot " + file.string());
    return Platform::Bitmap::Load(file).value();
}

void EnterCity(Driver& game)
{
    Player::EnterCity(game);
    const json buildings = game.State().at("buildings");
    game.TapAt(std::ranges::find_if(buildings, [](const json& each) { return each["id"] == 0; })->at("screen"));
    game.Do("until UpgradePanel/UpgradeBtn");
    game.Do("wait 1");
}

std::vector<Moment> Moments()
{
    GameStart city = Player::StartAt(21);
    city.SyncData["coins"] = 500;
    return {
        {"TheFirstLevelWithItsHand",
         {},
         [](Driver& game) {
             game.Do("until-playable");
             game.Do("wait 2");
         },
         Tall},
        {"TheShop", Player::StartAt(12),
         [](Driver& game) {
             Player::EnterLevel(game);
             game.Tap("Hud/SkinBtn");
             game.Do("wait 1.5");
         },
         Squat},
        {"TheCityWithACardAndTheHand", city, EnterCity, Tall},
        {"TheMiniGame",
         {.Preferences = {{"lastSTCInterval", 3}},
          .SyncData = {{"lv", 6}, {"coins", 100}},
          .Settings = {{"remote_config", {{"smash_the_car_interval", 3}}}}},
         [](Driver& game) {
             game.Tap("STC_EntryPanel/ContinueBtn");
             game.Do("until HitButton");
         },
         Tall},
    };
}

class Resize : public testing::TestWithParam<Moment> {};

/// Anchors, safe areas, cameras, open panels, and whatever points at something on them.
TEST_P(Resize, LaysTheScreenOutAsAStartInThatShapeDoes)
{
    const Moment& moment = GetParam();
    Driver resized(moment.Start);
    moment.Reach(resized);
    resized.Do("resize " + moment.Resize.Window);
    resized.Do("wait 1");

    GameStart start = moment.Start;
    start.Arguments = {"--size", moment.Resize.Screen};
    Driver started(start);
    moment.Reach(started);
    started.Do(fmt::format("wait {}", 1 + 1 / 60.0));

    EXPECT_EQ(Look(resized), Look(started));
    // What the cameras show, too. Both games ran the same frames.
    EXPECT_TRUE(Shot(resized).Pixels == Shot(started).Pixels);
}

INSTANTIATE_TEST_SUITE_P(Moments, Resize, testing::ValuesIn(Moments()),
                         [](const auto& moment) { return moment.param.Name; });

}  // namespace
}  // namespace Velmora
