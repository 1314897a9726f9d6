/*
 * Checks how panels are laid out in a running game, by asking for the place and text size of their
 * nodes. One test repeats the quit dialog in every language, the other watches the boss trophy
 * frame by frame on three screen shapes.
 */
#include "engine/text/Localization.h"
#include "remote/Player.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using nlohmann::json;

/// The shapes of screen that the panels are laid out for, from 3:4 to 9:20.
constexpr const char* Shapes[] = {"540x720", "540x960", "540x1200"};

bool Overlap(const json& a, const json& b)
{
    // A rect is x, y, width, height, so `axis + 2` is the size along the axis. Touching edges
    // count as apart: 0 with width 10 and a neighbour at 10 do not overlap.
    const auto apart = [&](int axis) {
        return a[axis] >= b[axis].get<int>() + b[axis + 2].get<int>() ||
               b[axis] >= a[axis].get<int>() + a[axis + 2].get<int>();
    };
    return !apart(0) && !apart(1);
}

TEST(PlayPanels, TheQuitDialogsButtonsSayTheirWordsAtOneSizeInEveryLanguage)
{
    for (const std::string_view locale : Localization::Locales) {
        GameStart start = Player::StartAt(4);
        start.Preferences["selected-locale"] = locale;
        Driver game(start);
        game.Do("until-playable");
        game.Do("back");
        game.Do("until QuitPanel/ContinueBtn");
        const json quit = game.Do("find QuitPanel/QuitBtn/Text");
        const json playOn = game.Do("find QuitPanel/ContinueBtn/Text");
        EXPECT_EQ(quit.at("font_size"), playOn.at("font_size")) << locale;
        EXPECT_FALSE(quit.at("overflows")) << locale;
        EXPECT_FALSE(playOn.at("overflows")) << locale;
    }
}

TEST(PlayPanels, TheBossTrophySwellsWithoutCoveringTheLevelsName)
{
    for (const char* shape : Shapes) {
        SCOPED_TRACE(shape);
        GameStart start = Player::StartAt(Player::NumberOf("boss-1"));
        start.Arguments = {"--size", shape};
        Driver game(start);
        Player::EnterLevel(game);
        Player::ClearLot(game);
        game.Do("until BossWinPanel/LevelIndex");

        int restingHeight = 0;
        int largestHeight = 0;
        for (int frame = 0; frame < 90; ++frame) {
            const json name = game.Do("find BossWinPanel/LevelIndex").at("rect");
            if (const json trophy = game.Try("find BossWinPanel/Coin/Img"); trophy.at("ok")) {
                EXPECT_FALSE(Overlap(trophy.at("rect"), name)) << trophy << " " << name << " frame " << frame;
                // Overwritten in each frame, so it ends as the last height seen, while the largest
                // is kept. A trophy that rests at 100 must have passed 125.
                restingHeight = trophy.at("rect")[3];
                largestHeight = std::max(largestHeight, restingHeight);
            }
            game.Do("wait 0.0167");
        }
        EXPECT_GT(largestHeight, restingHeight * 1.25) << "the swell was seen";
    }
}

}  // namespace
}  // namespace Velmora
