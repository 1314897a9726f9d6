/*
 * Plays the game through text commands sent by a Driver and checks what its screens report back.
 * Two of the tests walk the settings dialogs once per language, with ReadAndTap checking and
 * leaving each screen and ChooseLanguage moving on to the next one. The other two cover links and
 * pushes, and a server notice that holds back the level. Steps depend on order, since a button can
 * be awaited only once the tap before it has brought up its screen.
 */
#include "remote/Player.h"
#include "support/DevServer.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace testing;

constexpr int LanguageCount = 12;

GameStart PastTheTutorial()
{
    // The last test expects level number 4 in the game state, so the two must change together.
    return Player::StartAt(4);
}

/// Waits for a dialog's button, reads everything on the screen, and taps the button.
void ReadAndTap(Driver& game, const std::string& button)
{
    game.Do("until " + button);
    game.Do("wait 0.25");
    const nlohmann::json ui = game.Do("ui");
    for (const nlohmann::json& node : ui.at("nodes")) {
        // A node that lacks either key passes, because the defaults are false and 0.
        EXPECT_FALSE(node.value("overflows", false)) << node;
        EXPECT_EQ(node.value("missing_glyphs", 0), 0) << node;
    }
    game.Tap(button);
}

// The rows share one path ending, so a row is picked by its position in the ui listing and touched
// by coordinates. The settings screen must already be open. A wrong row count ends only this
// function, before rows is indexed; the calling test carries on.
void ChooseLanguage(Driver& game, int index)
{
    game.Tap("Languagebtn");
    game.Do("until LanguagePanel/CloseBtn");
    game.Do("wait 0.25");
    std::vector<std::array<int, 4>> rows;
    const nlohmann::json ui = game.Do("ui");
    for (const nlohmann::json& node : ui.at("nodes")) {
        if (node.at("path").get<std::string>().ends_with("LanguageItem/Label")) {
            rows.push_back(node.at("rect"));
        }
    }
    ASSERT_THAT(rows, SizeIs(LanguageCount));
    // The touch lands on the label's centre: x 100 with width 41 gives 120, as the division drops
    // the half.
    const auto [x, y, width, height] = rows[index];
    for (const char* action : {"down", "up"}) {
        game.Do(fmt::format("touch 0 {} {} {}", action, x + width / 2, y + height / 2));
    }
    game.Do("until-playable");
}

TEST(SettingsPlay, EveryDialogCanBeOpenedReadAndClosedInEveryLanguage)
{
    Driver game(PastTheTutorial());
    game.Do("until-playable");
    std::set<std::string> greetings;
    for (int language = 0; language < LanguageCount; ++language) {
        game.Do("link corvex://push/openmarket");
        for (const char* button : {"PushUpdatePanel/CloseBtn",
                                   "SettingBtn",
                                   "Signbtn",
                                   "SignInPanel/GoogleBtn",
                                   "ErrorPanel/CloseBtn",
                                   "SignInPanel/CloseBtn",
                                   "AboutBtn",
                                   "AboutPanel/Personalized",
                                   "PersonalizePanel/BackBtn",
                                   "AboutPanel/BackBtn",
                                   "RateUsBtn",
                                   "RatePanelAndroid/CloseBtn",
                                   "DeleteAccountBtn",
                                   "DeleteAccountPanel1/YesBtn",
                                   "DeleteAccountPanel2/CancelBtn",
                                   "Languagebtn",
                                   "LanguagePanel/CloseBtn",
                                   "ContactUsBtn",
                                   "FeedbackPanel/Option1",
                                   "FeedbackPanel/EmailField"}) {
            ReadAndTap(game, button);
        }
        game.Do("type ann@mail.example");
        ReadAndTap(game, "FeedbackPanel/SubmitBtn");
        // Submitting is expected to fail here, and the feedback panel is still open beneath the
        // failure message.
        ReadAndTap(game, "FeedbackFailPanel/OkBtn");
        ReadAndTap(game, "FeedbackPanel/CloseBtn");
        game.Do("wait 0.3");
        EXPECT_EQ(game.State().at("panels").size(), 1u);

        greetings.insert(game.TextOf("Signbtn/Content"));
        // Pass 0 runs in the starting language and then picks row 1; pass 11 picks row 0. All
        // twelve are seen only if the game starts in row 0's language.
        ChooseLanguage(game, (language + 1) % LanguageCount);
    }
    // The set drops duplicates, so a switch that had no effect, or two languages sharing a text,
    // leaves fewer than twelve.
    EXPECT_THAT(greetings, SizeIs(LanguageCount));
}

TEST(SettingsPlay, ALaunchLinkWaitsForTheSplashAndANotificationOpensItsPage)
{
    GameStart start = PastTheTutorial();
    start.Arguments = {"--link", "corvex://push/openmarket"};
    Driver game(start);
    ReadAndTap(game, "PushUpdatePanel/CloseBtn");
    EXPECT_EQ(game.State().at("scene"), "velmora");
    game.Do("until-playable");

    game.Do(R"(push {"taskId": "7", "page": "openmarket"})");
    ReadAndTap(game, "PushUpdatePanel/UpdateBtn");
    EXPECT_THAT(game.State().at("opened_urls").dump(), HasSubstr("market://details?id=app.velmora.play"));
}

TEST(SettingsPlay, TheLevelIsBuiltOnlyWhenTheServersNoticeIsAnswered)
{
    // Declared before the game, so it is destroyed after it.
    DevServer server;
    server.Folder().Write("notices.json", R"({"en": {"id": 1, "title": "News", "msg": "A new city has opened.",
        "buttons": [{"title": "Update", "action": "update"}, {"title": "Later", "action": "cancel"}]}})");
    GameStart start = PastTheTutorial();
    start.Settings = server.Settings();
    Driver game(start);
    game.Do("until UpdateDialog/CancelBtn");
    // Gives a level that ignores the notice time to appear; checking at once could pass too early.
    game.Do("wait 3");
    EXPECT_FALSE(game.State().contains("level"));

    ReadAndTap(game, "UpdateDialog/CancelBtn");
    game.Do("until-playable");
}

TEST(SettingsPlay, SigningOutWithoutTheServerKeepsTheAccountAndSaysWhyInEveryLanguage)
{
    GameStart start = PastTheTutorial();
    // With an account stored, Signbtn leads to the sign-out panel. Each later pass needs that
    // panel again, so an account lost on the way would stop the walk.
    start.Preferences["ACCOUNT"] = R"({"Id":1,"Token":"one","Type":2})";
    start.SyncData["coins"] = 500;
    Driver game(start);
    game.Do("until-playable");
    std::set<std::string> reasons;
    for (int language = 0; language < LanguageCount; ++language) {
        for (const char* button : {"SettingBtn", "Signbtn", "SignOutPanel/SignOutBtn"}) {
            ReadAndTap(game, button);
        }
        game.Do("until ErrorPanel/CloseBtn");
        // The reason must be read before the next tap closes its panel.
        reasons.insert(game.TextOf("ErrorPanel/Content"));
        ReadAndTap(game, "ErrorPanel/CloseBtn");
        ReadAndTap(game, "SignOutPanel/LaterBtn");
        ChooseLanguage(game, (language + 1) % LanguageCount);
    }
    EXPECT_THAT(reasons, SizeIs(LanguageCount));
    EXPECT_EQ(game.State().at("coins"), 500);
    EXPECT_EQ(game.State().at("level").at("number"), 4);
}

}  // namespace
}  // namespace Velmora
