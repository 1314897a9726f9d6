/*
 * Checks which progress and which account the game ends up with when its files cannot be opened or
 * the save is a link. The first two tests run every Trial, passing FailingOpens to the game
 * through its environment, and start the game more than once to see that the outcome lasts. A file
 * that fails once must still be used, while one that never opens is kept under the name
 * ".unreadable" and its backup takes over. The last test swaps the save for a symbolic link
 * between runs.
 */
#include "platform/storage/Files.h"
#include "remote/Player.h"
#include "support/Driver.h"
#include "support/FailingOpens.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace Velmora {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// Times is the number of opens that fail, with -1 for all of them, and Error is the errno value
// they fail with.
struct Trial {
    const char* Name;
    int Times;
    int Error;
};

constexpr Trial Trials[] = {
    {"an open that fails once", 1, EIO}, {"no descriptor left", 1, EMFILE}, {"an open that always fails", -1, EIO}};

std::string AccountOf(const json& preferences)
{
    // ACCOUNT is a string that itself holds JSON, so it is parsed a second time; dump turns the Id
    // 7 into "7".
    return json::parse(preferences.value("ACCOUNT", "null")).value("Id", json()).dump();
}

TEST(FailingDisk, AStartFindsTheProgressOfASaveThatFailsToOpenOnceAndKeepsOneThatNeverOpens)
{
    const json saved = {{"lv", 4}, {"coins", 200}};
    for (const Trial& trial : Trials) {
        SCOPED_TRACE(trial.Name);
        const bool isForGood = trial.Times < 0;
        // Save and backup differ in both values, so level 4 with 200 coins proves the save was
        // read, and level 3 with 150 the backup.
        Driver game({.SyncData = saved,
                     // Where no damaged file can be set aside.
                     .Files = {{"sync_data.bak", R"({"lv":3,"coins":150})"}, {"sync_data.damaged/inside", "older"}},
                     .Environment = FailingOpens("sync_data", trial.Times, trial.Error)});
        for (int start = 0; start < 2; ++start) {
            Player::EnterLevel(game);
            EXPECT_EQ(game.State()["level"]["number"], isForGood ? 3 : 4);
            EXPECT_EQ(game.State()["coins"], isForGood ? 150 : 200);
            if (start == 0 && isForGood) {
                EXPECT_THAT(game.LogText(), HasSubstr("sync_data cannot be read (Input/output error), and has been "
                                                      "kept as sync_data.unreadable"));
            } else {
                // The second start must be silent about the save in every trial, even where the
                // first one reported it.
                EXPECT_THAT(game.LogText(), Not(HasSubstr("sync_data ")));
            }
            game.Restart(std::nullopt, std::vector<std::string>());
        }
        // A null value here means that no such file was made, as expected when the save could be
        // read after all.
        EXPECT_EQ(game.ReadData("sync_data.unreadable"), isForGood ? saved : json());
        EXPECT_EQ(Platform::Files::ReadText(game.DataFolder() / "sync_data.damaged/inside"), "older");
    }
}

TEST(FailingDisk, AStartFindsTheAccountOfPreferencesThatFailToOpenOnceAndKeepsOnesThatNeverOpen)
{
    const json signedIn = {{"ACCOUNT", R"({"Id":7,"Token":"seven","Type":2})"}};
    for (const Trial& trial : Trials) {
        SCOPED_TRACE(trial.Name);
        const bool isForGood = trial.Times < 0;
        // Id 7 stands only in the preferences and Id 3 only in their backup, so the Id found after
        // each restart tells which was read.
        Driver game({.Preferences = signedIn,
                     .Files = {{"prefs.json.bak", json{{"ACCOUNT", R"({"Id":3,"Token":"three","Type":0})"}}.dump()},
                               {"prefs.json.damaged/inside", "older"}},
                     .Environment = FailingOpens("prefs.json", trial.Times, trial.Error)});
        for (int start = 0; start < 2; ++start) {
            Player::EnterLevel(game);
            game.Restart(std::nullopt, std::vector<std::string>());
            EXPECT_EQ(AccountOf(game.ReadData("prefs.json")), isForGood ? "3" : "7") << "start " << start;
        }
        EXPECT_EQ(game.ReadData("prefs.json.unreadable"), isForGood ? signedIn : json());
    }
}

TEST(FailingDisk, AWinOverASaveThatIsALinkToItsBackupLeavesTheBackupAFileOfItsOwn)
{
    GameStart start = Player::StartAt(5);
    start.SyncData["coins"] = 777;
    Driver game({.Files = {{"sync_data.bak", start.SyncData.dump()}}});
    game.Quit();
    const std::filesystem::path save = game.DataFolder() / "sync_data";
    std::filesystem::remove(save);
    // The relative target is resolved in the link's own folder, so a write that followed the link
    // would change the backup itself.
    std::filesystem::create_symlink("sync_data.bak", save);

    game.Restart();
    Player::WinLevel(game);
    game.Quit();
    for (const std::string name : {"sync_data", "sync_data.bak"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(game.DataFolder() / name)) << name;
    }
    // The win moves the save to level 6, while the backup must still hold level 5 and 777 coins.
    EXPECT_EQ(game.ReadData("sync_data.bak"), start.SyncData) << "the former contents";
    EXPECT_EQ(game.ReadData("sync_data")["lv"], 6);

    std::filesystem::remove(save);
    game.Restart();
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["level"]["number"], 5) << "the backup, which a start without the file reads";
    EXPECT_EQ(game.State()["coins"], 777);
}

}  // namespace
}  // namespace Velmora
