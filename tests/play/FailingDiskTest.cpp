#include "platform/storage/Files.h"
#include "remote/Player.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <cerrno>

namespace Velmora {
namespace {

using nlohmann::json;
using testing::HasSubstr;

/// A start on a sound disk.
void RestartSound(Driver& game)
{
    game.Restart(std::nullopt, std::vector<std::string>());
}

struct Trial {
    const char* Name;
    int Times;
    int Error;
};

/// Every read tries a file five times, so four failures are as one; five keep it.
constexpr Trial Trials[] = {{"an open that fails once", 1, EIO},
                            {"four opens that fail", 4, EIO},
                            {"no descriptor left", 1, EMFILE},
                            {"five opens that fail", 5, EIO},
                            {"an open that always fails", -1, EIO}};

bool IsKept(const Trial& trial)
{
    return trial.Times < 0 || trial.Times >= 5;
}

std::string AccountOf(const json& preferences)
{
    return json::parse(preferences.value("ACCOUNT", "{}")).value("Id", json()).dump();
}

TEST(FailingDisk, ASaveThatFailsToOpenAtAStartIsKeptAndComesBackAtTheFirstStartThatCanReadIt)
{
    GameStart saved = Player::StartAt(5);
    saved.SyncData["coins"] = 500;
    json backup = Player::StartAt(4).SyncData;
    backup["coins"] = 400;
    for (const Trial& trial : Trials) {
        SCOPED_TRACE(trial.Name);
        Driver game({.SyncData = saved.SyncData,
                     // Where no damaged file can be set aside.
                     .Files = {{"sync_data.bak", backup.dump()}, {"sync_data.damaged/inside", "older"}},
                     .Environment = FailingOpens({"sync_data"}, trial.Times, trial.Error)});
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], IsKept(trial) ? 4 : 5);
        EXPECT_EQ(game.State()["coins"], IsKept(trial) ? 400 : 500);
        if (IsKept(trial)) {
            EXPECT_THAT(game.LogText(), HasSubstr("sync_data cannot be read (Input/output error), and has been "
                                                  "kept as sync_data.unreadable"));
            game.Quit();
            EXPECT_EQ(game.ReadData("sync_data.unreadable"), saved.SyncData);
        }
        // Once it reads, as it is further on, it wins whole.
        for (int start = 0; start < 2; ++start) {
            RestartSound(game);
            Player::EnterLevel(game);
            EXPECT_EQ(game.State()["level"]["number"], 5) << "start " << start;
            EXPECT_EQ(game.State()["coins"], 500) << "start " << start;
            EXPECT_EQ(game.LogText().find("sync_data.unreadable reads again") != std::string::npos,
                      IsKept(trial) && start == 0);
        }
        game.Quit();
        EXPECT_EQ(game.ReadData("sync_data.unreadable"), json()) << "let go, once the save and its backup hold it";
        if (IsKept(trial)) {
            EXPECT_EQ(game.ReadData("sync_data.bak")["coins"], 500);
        }
        EXPECT_EQ(Platform::Files::ReadText(game.DataFolder() / "sync_data.damaged/inside"), "older");
    }
}

TEST(FailingDisk, AKeptSaveWithoutABackupComesBackOverTheNewPlayerOfTheStartThatKeptIt)
{
    GameStart saved = Player::StartAt(5);
    saved.SyncData["coins"] = 500;
    Driver game({.SyncData = saved.SyncData, .Environment = FailingOpens({"sync_data"}, 5, EIO)});
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["coins"], 50) << "a new player";
    RestartSound(game);
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["level"]["number"], 5);
    EXPECT_EQ(game.State()["coins"], 500);
}

TEST(FailingDisk, PreferencesThatFailToOpenAtAStartAreKeptAndGiveBackTheAccountOverTheOneRegisteredForWantOfIt)
{
    const json signedIn = {{"ACCOUNT", R"({"Id":7,"Token":"seven","Type":2})"}};
    for (const Trial& trial : Trials) {
        SCOPED_TRACE(trial.Name);
        // An install from before the backups, which has none.
        Driver game({.Preferences = signedIn, .Environment = FailingOpens({"prefs.json"}, trial.Times, trial.Error)});
        Player::EnterLevel(game);
        game.Quit();
        EXPECT_EQ(game.ReadData("prefs.json.unreadable"), IsKept(trial) ? signedIn : json());
        EXPECT_EQ(AccountOf(game.ReadData("prefs.json")), IsKept(trial) ? "null" : "7") << "offline, none registers";
        for (int start = 0; start < 2; ++start) {
            RestartSound(game);
            Player::EnterLevel(game);
            game.Quit();
            EXPECT_EQ(AccountOf(game.ReadData("prefs.json")), "7") << "start " << start;
            if (IsKept(trial)) {
                EXPECT_EQ(AccountOf(game.ReadData("prefs.json.bak")), "7") << "start " << start;
            }
        }
        EXPECT_EQ(game.ReadData("prefs.json.unreadable"), json());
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
    std::filesystem::create_symlink("sync_data.bak", save);

    game.Restart();
    Player::WinLevel(game);
    game.Quit();
    for (const std::string name : {"sync_data", "sync_data.bak"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(game.DataFolder() / name)) << name;
    }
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
