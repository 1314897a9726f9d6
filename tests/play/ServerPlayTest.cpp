// The whole game against the development server.
#include "platform/image/Bitmap.h"
#include "platform/storage/Files.h"
#include "remote/BuiltInLevels.h"
#include "remote/Player.h"
#include "support/Certificate.h"
#include "support/DevServer.h"
#include "support/Driver.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using namespace testing;
using nlohmann::json;

/// Just past the tutorial, which hides the settings.
GameStart StartOn(const DevServer& server, const json& progress = json::object())
{
    // Members of `progress` replace those of a player at level 3, and the rest stay. The ads are
    // switched off in the settings that the server gives, so no test has to reckon with one.
    GameStart start = Player::StartAt(3);
    start.SyncData.update(progress);
    start.Settings = server.Settings();
    start.Settings["ads"]["mode"] = "off";
    return start;
}

/// For what the server or a file shows, and the screen does not.
void PlayUntil(Driver& game, const std::function<bool()>& isDone)
{
    // 240 looks with 0.25 s between them give a condition about 60 s of game time. It is tested
    // before each wait, so one that already holds costs nothing. Running out throws, which ends
    // the test even from inside a helper, where a failed assertion would leave only the helper.
    constexpr int MostLooks = 240;
    for (int look = 0; !isDone(); ++look) {
        if (look == MostLooks) {
            throw std::runtime_error("waited in vain; the game's log:\n" + game.LogText());
        }
        game.Do("wait 0.25");
    }
}

/// The first game to register gets account 1.
void AwaitRegistration(Driver& game)
{
    // Accounts are numbered in the order of registration. A test with two games therefore lets the
    // first one register before it starts the second, and can then read the folder accounts/1.
    PlayUntil(game, [&] { return game.ReadData("prefs.json").contains("ACCOUNT"); });
}

void OpenSetting(Driver& game, const std::string& row)
{
    // `row` is the name of a node in the panel. "Signbtn" leads to SignInPanel for an anonymous
    // player and to SignOutPanel for one who is signed in, so the caller must know which of the
    // two to expect.
    Player::EnterLevel(game);
    game.Tap("SettingBtn");
    game.Tap("SettingPanel/" + row);
}

/// Ends in the level that the game restarts with.
void ConfirmAndRestart(Driver& game, const std::string& button)
{
    // The button appears only after the game has done its work, hence the long limit. The setting
    // panel stays open beneath the dialog until the restart, so its going marks the new session;
    // entering the level any earlier would still meet the old one.
    game.Do("until " + button + " 30");
    game.Tap(button);
    game.Do("until-gone SettingPanel 30");
    Player::EnterLevel(game);
}

void SignIn(Driver& game, const std::string& button = "GoogleBtn")
{
    // On the first device the login is tied to the account just registered, which stays account 1.
    // On a later device the same login leads to account 1 too, whatever number that device got at
    // its registration.
    AwaitRegistration(game);
    OpenSetting(game, "Signbtn");
    game.Tap("SignInPanel/" + button);
    ConfirmAndRestart(game, "SignSuccessPanel/OkBtn");
}

/// Opens a bonus link in the level, and claims what it offers.
void ClaimBonus(Driver& game, const std::string& code)
{
    // Returns right after the tap. A caller that needs the claim to have gone through waits for
    // the code in consumed.json, or for the new balance on the server.
    Player::EnterLevel(game);
    game.Do("link corvex://push/b/" + code);
    game.Do("until BonusPanel 30");
    game.Tap("BonusPanel/ClaimBtn");
}

json ProgressOn(const DevServer& server)
{
    return server.ReadJson("accounts/1/progress.json");
}

/// Signs the game in, and waits until the account holds its coins.
void SignInAndUpload(const DevServer& server, Driver& game, int coins)
{
    SignIn(game);
    // `coins` must be what the game started with. The wait ensures that the first upload is over
    // before a test closes the game or edits the server's copy.
    PlayUntil(game, [&] { return ProgressOn(server).value("coins", 0) == coins; });
}

/// Each side keeps a set in an order of its own.
json Sorted(json progress)
{
    // Works on a copy, and on top-level arrays alone: [7,5,9] and [9,5,7] both become [5,7,9].
    // Objects such as "gem_lvs" need no sorting, as they compare by key.
    for (json& value : progress) {
        if (value.is_array()) {
            std::sort(value.begin(), value.end());
        }
    }
    return progress;
}

// At the same level neither side wins outright: the larger number is taken and the sets are
// joined. Coins 300 and 500 give 500, cars [5,7] and [7,9] give [5,7,9], and building "0" keeps
// level 2 from the first device while "1" comes from the second.
TEST(ServerPlay, TwoDevicesOnOneLevelEndWithTheSameMergedProgress)
{
    const DevServer server;
    Driver first(StartOn(server, R"({"coins":300,"gems":9,"cars":[5,7],"gem_lvs":{"0":2}})"_json));
    SignIn(first);
    PlayUntil(first, [&] { return ProgressOn(server).contains("coins"); });

    Driver second(StartOn(server, R"({"coins":500,"cars":[7,9],"men":[1],"gem_lvs":{"0":1,"1":1}})"_json));
    SignIn(second);
    PlayUntil(second, [&] { return ProgressOn(server).contains("men"); });
    second.Quit();

    // The first device learns of the second one's progress from the fetch at its start, so it has
    // to be restarted.
    first.Restart();
    PlayUntil(first, [&] { return first.State()["coins"] == 500; });
    first.Quit();

    const json merged = R"({"lv":3,"classic":3,"boss":0,"coins":500,"gems":9,"cars":[5,7,9],"men":[1],
                            "gem_lvs":{"0":2,"1":1}})"_json;
    // Each device's save names the account as the one whose progress it holds, which stays on the device.
    json saves[] = {first.ReadData("sync_data"), second.ReadData("sync_data")};
    EXPECT_TRUE(saves[0]["owner"].is_number_integer());
    EXPECT_EQ(saves[0]["owner"], saves[1]["owner"]);
    // The owner has been compared already. It is erased here because neither the expected progress
    // nor the server's copy has one.
    for (json& save : saves) {
        save.erase("owner");
        EXPECT_EQ(Sorted(save), merged);
    }
    EXPECT_EQ(Sorted(ProgressOn(server)), merged);
}

TEST(ServerPlay, WhatANewerVersionAddedToTheAccountOutlastsAWinOnThisOne)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 100}}));
    SignIn(game);
    PlayUntil(game, [&] { return ProgressOn(server).contains("coins"); });
    // The game is closed before the copy is edited, so that no upload of its own can overwrite the
    // edit. "pets" plays the part of a member that this version does not know.
    game.Quit();
    json copy = ProgressOn(server);
    copy["pets"] = {3};
    server.Folder().Write("accounts/1/progress.json", copy.dump());

    game.Restart();
    PlayUntil(game, [&] { return game.ReadData("sync_data").contains("pets"); });
    // A level further on, the server takes the upload in place of its copy.
    Player::WinLevel(game);
    PlayUntil(game, [&] { return ProgressOn(server)["lv"] == 4; });
    // The upload has replaced the copy, so the member can be here only if the game fetched it,
    // saved it and sent it back.
    EXPECT_EQ(ProgressOn(server)["pets"], json::array({3}));
    EXPECT_EQ(ProgressOn(server)["coins"], game.State()["coins"]);
}

// Unlike a merge at the same level, the side that is further on wins as a whole. The account at
// level 4 with 7 gems overrules the device at level 3, even though that one has 99 gems.
TEST(ServerPlay, AWinOutlastsASignOutAndOverrulesADeviceThatIsBehind)
{
    const DevServer server;
    Driver game(StartOn(server, {{"gems", 7}}));
    SignIn(game, "FacebookBtn");
    Player::WinLevel(game);
    PlayUntil(game, [&] { return ProgressOn(server)["lv"] == 4; });

    OpenSetting(game, "Signbtn");
    ConfirmAndRestart(game, "SignOutPanel/SignOutBtn");
    // A sign-out leaves the device with a new player's progress, so what the second device finds
    // below can come only from the account.
    EXPECT_EQ(game.State()["level"]["number"], 0);
    EXPECT_EQ(game.State()["gems"], 0);

    Driver behind(StartOn(server, {{"gems", 99}}));
    SignIn(behind, "FacebookBtn");
    EXPECT_EQ(behind.State()["level"]["number"], 4);
    EXPECT_EQ(behind.State()["gems"], 7);
}

TEST(ServerPlay, ASignOutKeepsTheAccountUntilTheServerHasEverything)
{
    const DevServer server;
    server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 200}})");
    Driver game(StartOn(server, {{"coins", 100}}));
    SignIn(game);
    PlayUntil(game, [&] { return ProgressOn(server)["coins"] == 100; });
    // Uploads of progress fail from here on, while the claim of a code still gets through. So the
    // server notes SPRING as used, but the account lacks its 200 coins, and the device alone holds
    // them.
    server.Folder().Write("answers.json", R"({"POST /api/accountData/v2": {"status": 503}})");
    game.Do("link corvex://push/b/SPRING");
    game.Tap("BonusPanel/ClaimBtn");
    PlayUntil(game, [&] { return server.ReadJson("accounts/1/consumed.json").contains("SPRING"); });

    OpenSetting(game, "Signbtn");
    game.Tap("SignOutPanel/SignOutBtn");
    game.Do("until ErrorPanel 30");
    EXPECT_EQ(game.TextOf("ErrorPanel/Content"),
              "Your latest progress hasn’t reached your account yet, so you’re still signed in. Please check your "
              "connection and try again.");
    // The record is JSON kept as a string inside the preferences, so it needs a parse of its own.
    // Its Type is 2 after a sign-in with Google, and 0 for an anonymous player.
    EXPECT_EQ(json::parse(game.ReadData("prefs.json")["ACCOUNT"].get<std::string>())["Type"], 2);
    EXPECT_EQ(game.ReadData("sync_data")["coins"], 300);
    EXPECT_EQ(ProgressOn(server)["coins"], 100);

    server.Folder().Write("answers.json", "{}");
    game.Tap("ErrorPanel/CloseBtn");
    ConfirmAndRestart(game, "SignOutPanel/SignOutBtn");
    EXPECT_EQ(game.State()["coins"], 50);
    // The second sign-out sent the claim first, 100 + 200, and only then cleared the device, which
    // is back at the 50 coins of a new player.
    EXPECT_EQ(ProgressOn(server)["coins"], 300);
}

/// The account's record, from the preferences or, where they are damaged, from their backup.
json StoredAccount(const Driver& game)
{
    json preferences = game.ReadData("prefs.json");
    if (preferences.is_null()) {
        preferences = game.ReadData("prefs.json.bak");
    }
    // The record is itself a string of JSON. Where the preferences have none, the text "null"
    // stands in, so that the parse still succeeds and gives null.
    return json::parse(preferences.value("ACCOUNT", "null"));
}

/// Puts what blocks a backup in the way in a game's data folder, while the game is closed, for as long as it lives.
class InTheWay {
public:
    // Keeps a reference to the backup, which must outlive this object, but a folder of its own.
    // Declare it after the Driver: it is then destroyed first and clears the block while the
    // game's folder is still there, also when an assertion ends the test early.
    InTheWay(const BlockedBackup& backup, std::filesystem::path folder) : _backup(backup), _folder(std::move(folder))
    {
        _backup.Block(_folder);
    }
    InTheWay(const InTheWay&) = delete;
    InTheWay& operator=(const InTheWay&) = delete;
    ~InTheWay() { _backup.Clear(_folder); }

private:
    const BlockedBackup& _backup;
    std::filesystem::path _folder;
};

/// As a failing disk might leave the file.
void Damage(const Driver& game, const std::string& file)
{
    // The text is JSON that breaks off, so the file exists but cannot be parsed. What Write
    // returns is true on failure, hence the ASSERT_FALSE.
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / file, R"({"lv":)"));
}

TEST(ServerPlay, ASignOutThatCannotClearAnUnremovableBackupKeepsThePlayerSignedInWithTheProgress)
{
    // Each round has a server and a game of its own, and goes through the same two stages: the
    // sign-out is refused while the backup cannot be removed, and goes through once it can.
    for (const BlockedBackup& backup : UnremovableBackups()) {
        SCOPED_TRACE(backup.Name());
        const DevServer server;
        Driver game(StartOn(server, {{"coins", 1000}, {"gems", 40}}));
        if (!BlockedBackup::CanBeMade(backup.Blocked, game.DataFolder())) {
            GTEST_SKIP() << "this file system, or this user, cannot make a file unremovable";
        }
        SignInAndUpload(server, game, 1000);
        game.Quit();
        const InTheWay blocking(backup, game.DataFolder());

        game.Restart();
        OpenSetting(game, "Signbtn");
        game.Tap("SignOutPanel/SignOutBtn");
        game.Do("until ErrorPanel 30");
        EXPECT_EQ(game.TextOf("ErrorPanel/Content"),
                  "Your progress couldn’t be cleared from this device, so you haven’t been signed out. Nothing has "
                  "changed: you’re still signed in, with all your progress. Please try again later.");
        game.Quit();
        // The start falls back on the backup, which is the signed-in player's own.
        Damage(game, backup.File);
        // With the main file damaged, this start shows what the blocked backup holds. Had the
        // refused sign-out changed anything, the level, the balance or the account would differ
        // from before.
        game.Restart();
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], 3);
        EXPECT_EQ(game.State()["coins"], 1000);
        EXPECT_EQ(game.State()["gems"], 40);
        EXPECT_EQ(StoredAccount(game).value("Type", -1), 2);

        // Once the backup can go, so can the player, and no damaged file brings the progress back.
        game.Quit();
        // Only the flag is lifted here, by hand, since `blocking` lives until the end of the
        // round.
        ASSERT_TRUE(SetImmutable(backup.Path(game.DataFolder()), false));
        game.Restart();
        OpenSetting(game, "Signbtn");
        ConfirmAndRestart(game, "SignOutPanel/SignOutBtn");
        AwaitRegistration(game);
        game.Quit();
        for (const char* file : {"sync_data", "prefs.json"}) {
            // Damaging a file makes the start look to its backup. One left over from the signed-in
            // player would bring back level 3 and 1000 coins instead of level 0 and 50. Both files
            // are tried, as one holds the progress and the other the account.
            Damage(game, file);
            game.Restart();
            Player::EnterLevel(game);
            EXPECT_EQ(game.State()["level"]["number"], 0) << file;
            EXPECT_EQ(game.State()["coins"], 50) << file;
            EXPECT_EQ(game.State()["gems"], 0) << file;
            EXPECT_NE(StoredAccount(game).value("Type", -1), 2) << file;
            game.Quit();
        }
    }
}

/// Signs a second device in to the first one's login, and deletes the account there, which the server then no longer
/// knows on any device.
void DeleteOnAnotherDevice(const DevServer& server)
{
    // Needs account 1 to have been signed in with Google already, since the same login is what
    // brings this device to it. The deletion asks twice, and the missing sessions file is the sign
    // that the server has carried it out.
    Driver other(StartOn(server));
    SignIn(other);
    OpenSetting(other, "DeleteAccountBtn");
    other.Tap("DeleteAccountPanel1/YesBtn");
    ConfirmAndRestart(other, "DeleteAccountPanel2/YesBtn");
    ASSERT_TRUE(server.ReadJson("accounts/1/sessions.json").is_null()) << "the account is still there";
}

/// What a start of the game holds, once its first exchange with the server has been answered.
void RestartAndAwaitTheServer(const DevServer& server, Driver& game)
{
    game.Restart();
    PlayUntil(game, [&] { return server.LogText().find("GET /api/accountData/v2") != std::string::npos; });
    Player::EnterLevel(game);
}

TEST(ServerPlay, AnAccountDeletedOnAnotherDeviceLeavesThisOneTheProgressOrDeletesItHereToo)
{
    // The two ways out of a deleted account end differently. Deleting it here too clears the
    // device to level 0, 50 coins and no gems. Signing out keeps level 3, 900 coins and 30 gems,
    // under a newly registered anonymous account.
    for (const bool isDeletedHereToo : {false, true}) {
        SCOPED_TRACE(isDeletedHereToo ? "deleted here too" : "signed out");
        const DevServer server;
        Driver game(StartOn(server, {{"coins", 900}, {"gems", 30}}));
        SignInAndUpload(server, game, 900);
        game.Quit();
        // Taken before the deletion, so that its token can be told from that of the new account at
        // the end.
        const json signedIn = StoredAccount(game);
        DeleteOnAnotherDevice(server);

        RestartAndAwaitTheServer(server, game);
        game.Tap("SettingBtn");
        game.Do("until SettingPanel/Signbtn");
        EXPECT_EQ(game.TextOf("SettingPanel/Signbtn/Content"), "Your account no longer exists");
        if (isDeletedHereToo) {
            game.Tap("SettingPanel/DeleteAccountBtn");
            game.Tap("DeleteAccountPanel1/YesBtn");
            ConfirmAndRestart(game, "DeleteAccountPanel2/YesBtn");
            EXPECT_EQ(game.State()["level"]["number"], 0);
            EXPECT_EQ(game.State()["coins"], 50);
            EXPECT_EQ(game.State()["gems"], 0);
            continue;
        }
        game.Tap("SettingPanel/Signbtn");
        game.Do("until SignOutPanel/SignOutBtn");
        EXPECT_EQ(game.TextOf("SignOutPanel/Content"),
                  "Your account no longer exists, so your progress can’t be saved online. Sign out to keep playing on "
                  "this device with all of it, as a new player.");
        ConfirmAndRestart(game, "SignOutPanel/SignOutBtn");
        AwaitRegistration(game);
        // Closing and starting once more shows that the progress was kept on disk under the new
        // account, and not just in the running game.
        game.Quit();
        game.Restart();
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], 3);
        EXPECT_EQ(game.State()["coins"], 900);
        EXPECT_EQ(game.State()["gems"], 30);
        EXPECT_EQ(StoredAccount(game).value("Type", -1), 0);
        EXPECT_NE(StoredAccount(game)["Token"], signedIn["Token"]);
    }
}

TEST(ServerPlay, ASignOutThatMeetsAnAccountDeletedMeanwhileSaysSoAndThenKeepsTheProgress)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 900}}));
    SignInAndUpload(server, game, 900);
    // Here the account goes while the game is running, so the game first hears of it when it tries
    // to sign out. That attempt must stop with an explanation, and only the next one, made by a
    // player who has been told, signs out and keeps the 900 coins.
    DeleteOnAnotherDevice(server);
    OpenSetting(game, "Signbtn");
    game.Tap("SignOutPanel/SignOutBtn");
    game.Do("until ErrorPanel 30");
    EXPECT_EQ(game.TextOf("ErrorPanel/Content"),
              "Your account no longer exists, so your progress can’t be saved online. If you sign out, you’ll keep "
              "playing on this device with all your progress, as a new player.");
    game.Tap("ErrorPanel/CloseBtn");
    ConfirmAndRestart(game, "SignOutPanel/SignOutBtn");
    EXPECT_EQ(game.State()["coins"], 900);
}

TEST(ServerPlay, ADeletionThatTheServerTookIsFinishedAtTheNextStartAfterAKillOrALostAnswer)
{
    // Either way the game never hears that the deletion succeeded. One round kills it as soon as
    // the server has dropped the sessions, the other lets it run into its own time limit and show
    // an error. The next start has to find out and clear the device.
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled ? "killed" : "the answer lost");
        const DevServer server;
        Driver game(StartOn(server, {{"coins", 900}}));
        SignInAndUpload(server, game, 900);
        // The server deletes the account, and answers only once the game has given up waiting.
        server.Folder().Write("answers.json", R"({"DELETE /api/user": {"after": 11}})");
        OpenSetting(game, "DeleteAccountBtn");
        game.Tap("DeleteAccountPanel1/YesBtn");
        game.Tap("DeleteAccountPanel2/YesBtn");
        PlayUntil(game, [&] { return server.ReadJson("accounts/1/sessions.json").is_null(); });
        if (isKilled) {
            game.Kill();
        } else {
            game.Do("until ErrorPanel 30");
            game.Quit();
        }
        // The late answer is lifted, so that the next start meets a server that replies as usual.
        server.Folder().Write("answers.json", "{}");

        RestartAndAwaitTheServer(server, game);
        // The server may give the new account the number of the one deleted.
        PlayUntil(game, [&] { return StoredAccount(game).value("Type", -1) == 0; });
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], 0);
        EXPECT_EQ(game.State()["coins"], 50);
        EXPECT_EQ(StoredAccount(game).value("Type", -1), 0);
    }
}

TEST(ServerPlay, ADeletionThatTheDiskCannotFinishLetsThePlayerBackAndIsFinishedAtTheNextStart)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 900}}));
    if (!BlockedBackup::CanBeMade(BlockedBackup::Way::UnremovableCopy, game.DataFolder())) {
        GTEST_SKIP() << "this file system, or this user, cannot make a file unremovable";
    }
    SignInAndUpload(server, game, 900);
    // The server takes the deletion a moment late, and meanwhile the disk stops taking any change of the data folder.
    server.Folder().Write("answers.json", R"({"DELETE /api/user": {"delay": 3}})");
    OpenSetting(game, "DeleteAccountBtn");
    game.Tap("DeleteAccountPanel1/YesBtn");
    game.Tap("DeleteAccountPanel2/YesBtn");
    // One of the three seconds of delay has passed when the folder is frozen: the request is out,
    // and its answer is still to come.
    game.Do("wait 1");
    ASSERT_TRUE(SetImmutable(game.DataFolder(), true));
    // Thaws the folder if an assertion ends the test before the call further down. It is declared
    // after the game and so destroyed before it, which leaves the game's folder removable by then.
    const struct Unfreeze {
        std::filesystem::path Folder;
        ~Unfreeze() { SetImmutable(Folder, false); }
    } unfreeze{game.DataFolder()};
    game.Do("until ErrorPanel 30");
    EXPECT_EQ(game.TextOf("ErrorPanel/Content"),
              "Your account has been deleted, but your progress couldn’t be cleared from this device yet. That will "
              "happen the next time you start the game.");
    EXPECT_TRUE(server.ReadJson("accounts/1/sessions.json").is_null());
    game.Tap("ErrorPanel/CloseBtn");
    game.Do("until-gone ErrorPanel");
    EXPECT_EQ(game.State()["coins"], 900) << "the player goes on as before";

    // The folder has to take changes again before the restart, because that start is the one which
    // must clear the progress and register a new player.
    ASSERT_TRUE(SetImmutable(game.DataFolder(), false));
    game.Quit();
    game.Restart();
    PlayUntil(game, [&] { return StoredAccount(game).value("Type", -1) == 0; });
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["level"]["number"], 0);
    EXPECT_EQ(game.State()["coins"], 50);
}

TEST(ServerPlay, ASignInThatThePreferencesBackupCannotTakeLeavesThePlayerWithTheirOwnProgress)
{
    const BlockedBackup backup{"prefs.json", BlockedBackup::Way::UnremovableCopy};
    const DevServer server;
    GameStart further = StartOn(server, {{"coins", 900}, {"gems", 30}});
    further.SyncData.update(Player::StartAt(9).SyncData);
    // Laid over once more, so that the account ends up at level 9 with 900 coins and 30 gems,
    // whatever StartAt(9) brings for these two. The numbers must differ from the other device's,
    // or the checks below could not tell whose progress is shown.
    further.SyncData.update({{"coins", 900}, {"gems", 30}});
    Driver first(further);
    SignInAndUpload(server, first, 900);
    first.Quit();

    GameStart anonymous = StartOn(server, {{"coins", 120}});
    anonymous.SyncData.update(Player::StartAt(2).SyncData);
    anonymous.SyncData["coins"] = 120;
    Driver game(anonymous);
    if (!BlockedBackup::CanBeMade(backup.Blocked, game.DataFolder())) {
        GTEST_SKIP() << "this file system, or this user, cannot make a file unremovable";
    }
    AwaitRegistration(game);
    // The device's own anonymous account. Its Id is compared at the end, since it must survive the
    // failed sign-in.
    const json own = StoredAccount(game);
    game.Quit();
    const InTheWay blocking(backup, game.DataFolder());

    game.Restart();
    OpenSetting(game, "Signbtn");
    // Tapped by hand, because SignIn would wait for a success panel that must not come here.
    game.Tap("SignInPanel/GoogleBtn");
    game.Do("until ErrorPanel 30");
    EXPECT_EQ(game.TextOf("ErrorPanel/Content"),
              "Your sign-in couldn’t be saved on this device, so nothing has changed: you’re playing with your own "
              "progress, as before. Please try again later.");
    EXPECT_EQ(game.State()["coins"], 120);
    game.Quit();
    // The start falls back on the backup, which holds the anonymous account.
    for (const bool isUnreadable : {false, true}) {
        SCOPED_TRACE(isUnreadable ? "prefs.json unreadable" : "prefs.json damaged");
        // Two ways of losing the main file: its text broken, or its text whole and the opening
        // refused with EIO. Both must lead to the backup, and so to level 2 and 120 coins, not to
        // the account's level 9 and 900.
        if (isUnreadable) {
            game.Restart(std::nullopt, FailingOpens({"prefs.json"}, -1, EIO));
        } else {
            Damage(game, "prefs.json");
            game.Restart();
        }
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], 2);
        EXPECT_EQ(game.State()["coins"], 120);
        EXPECT_EQ(game.State()["gems"], 0);
        EXPECT_EQ(StoredAccount(game)["Id"], own["Id"]);
        game.Quit();
    }
    EXPECT_EQ(ProgressOn(server)["coins"], 900) << "the account kept its own";
}

TEST(ServerPlay, AMergeThatLandsDuringALevelShowsAtOnceAndSkipsNoLevel)
{
    const DevServer server;
    Driver game(StartOn(server));
    SignIn(game);
    PlayUntil(game, [&] { return ProgressOn(server)["lv"] == 3; });
    game.Quit();
    // The account is at level 5 with 10 coins, the device at level 2 with 300. The fetch is held
    // back for 7.5 s, so the player is already in level 2 when the answer lands. Being further on,
    // the account's copy takes over, although its balance is lower.
    server.Folder().Write("accounts/1/progress.json", R"({"lv":5,"classic":5,"boss":0,"coins":10,"gems":4})");
    server.Folder().Write("answers.json", R"({"GET /api/accountData/v2": {"delay": 7.5}})");
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "sync_data", R"({"lv":2,"classic":2,"coins":300})"));

    game.Restart();
    Player::EnterLevel(game);
    ASSERT_EQ(game.State()["level"]["number"], 2);
    EXPECT_EQ(game.TextOf("CoinHud/Count"), "300");
    // The button must be missing first, so that its presence after the merge shows that the screen
    // followed.
    EXPECT_FALSE(game.IsVisible("Hud/BuildBtn"));
    PlayUntil(game, [&] { return game.State()["coins"] == 10; });
    EXPECT_EQ(game.TextOf("CoinHud/Count"), "10");
    EXPECT_EQ(game.TextOf("GemHud/Count"), "4");
    EXPECT_TRUE(game.IsVisible("Hud/BuildBtn")) << "level 5 opens the city";

    Player::ClearLot(game);
    PlayUntil(game, [&] { return game.IsVisible("WinPanel"); });
    // The level on the table was still level 2. Winning it must neither set the progress back to 3
    // nor push it on to 6, so the save stays at 5 and level 5 comes next.
    EXPECT_EQ(game.ReadData("sync_data")["lv"], 5);
    Player::LeaveWinPanel(game);
    EXPECT_EQ(game.State()["level"]["number"], 5);
}

TEST(ServerPlay, ABonusLinkPaysOnceEvenWhenTheDeviceForgets)
{
    const DevServer server;
    server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 200}})");
    Driver game(StartOn(server));
    // `panel` is the outcome that the caller expects of the link: BonusPanel for a code that can
    // be claimed, ErrorPanel for one that is refused.
    const auto openLink = [&](const std::string& panel) {
        AwaitRegistration(game);
        Player::EnterLevel(game);
        game.Do("link corvex://push/b/SPRING");
        game.Do("until " + panel + " 30");
    };

    openLink("BonusPanel");
    game.Tap("BonusPanel/ClaimBtn");
    PlayUntil(game, [&] { return server.ReadJson("accounts/1/consumed.json").contains("SPRING"); });
    openLink("ErrorPanel");
    const std::string claimed = game.TextOf("ErrorPanel/Content");

    game.Quit();
    json preferences = game.ReadData("prefs.json");
    // Removing "redeems" makes the device forget the code, and the count of 1 proves that it was
    // remembered there. The server still has it in consumed.json, so the refusal now comes from
    // there and reads differently.
    ASSERT_EQ(preferences.erase("redeems"), 1u);
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "prefs.json", preferences.dump()));
    game.Restart();
    openLink("ErrorPanel");
    EXPECT_NE(game.TextOf("ErrorPanel/Content"), claimed) << "this time it is the server that refuses";
    // Paid once: 50 + 200. A second payment would give 450.
    EXPECT_EQ(game.State()["coins"], 250);
}

/// A signed-in player at lv 12 with 100 coins, whose account is a level further on with `copy`, and whose first fetch
/// is answered as `answer` says.
void StartBehindTheServer(const DevServer& server, Driver& game, const std::string& copy, const std::string& answer)
{
    SignIn(game);
    PlayUntil(game, [&] { return ProgressOn(server).contains("coins"); });
    game.Quit();
    server.Folder().Write("accounts/1/progress.json", copy);
    // `answer` is pasted in as raw JSON, and the doubled braces are fmt's way of writing single
    // ones. With {"delay": 6} the fetch alone is answered late. Both files are written while the
    // game is closed, after its first upload, so that nothing overwrites them.
    server.Folder().Write("answers.json", fmt::format(R"({{"GET /api/accountData/v2": {}}})", answer));
    ASSERT_FALSE(
        Platform::Files::Write(game.DataFolder() / "sync_data", R"({"lv":12,"classic":11,"boss":1,"coins":100})"));
    game.Restart();
}

TEST(ServerPlay, ACodeClaimedBeforeTheFirstMergeIsKeptByIt)
{
    // The answer comes after the claim, or fails, and the player quits before it is tried again. The account's
    // balance may happen to be the device's after the claim, or be missing, which the game reads as 50.
    for (const auto& [copy, answer, coins] : {
             // The account is further on, so its balance is taken and the claim of 200 added: 1000
             // gives 1200, 300 gives 500, and a missing balance counts as 50 and gives 250. In the
             // third row the account's 300 equals the device's 100 + 200, which must not pass for
             // a claim already counted.
             std::tuple<std::string, std::string, int>{R"({"lv":13,"classic":12,"boss":1,"coins":1000})",
                                                       R"({"delay": 6})", 1200},
             {R"({"lv":13,"classic":12,"boss":1,"coins":1000})", R"({"status": 503})", 1200},
             {R"({"lv":13,"classic":12,"boss":1,"coins":300})", R"({"delay": 6})", 500},
             {R"({"lv":13,"classic":12,"boss":1})", R"({"delay": 6})", 250},
         }) {
        SCOPED_TRACE("the account holding " + copy + ", whose first fetch answers " + answer);
        const DevServer server;
        server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 200}})");
        Driver game(StartOn(server, {{"coins", 100}}));
        StartBehindTheServer(server, game, copy, answer);
        game.Do("link corvex://push/b/SPRING");
        game.Tap("BonusPanel/ClaimBtn");
        PlayUntil(game, [&] { return server.ReadJson("accounts/1/consumed.json").contains("SPRING"); });
        // With the fetch refused nothing is merged, and the game goes on with its own 100 + 200.
        // The merge is then left to the next start, by which time the server answers again.
        if (answer.find("status") != std::string::npos) {
            EXPECT_EQ(game.State()["coins"], 300);
            game.Quit();
            server.Folder().Write("answers.json", "{}");
            game.Restart();
        }
        // The account's copy is at level 13 from the beginning, so the level alone would end the
        // wait before the claim was added.
        PlayUntil(game,
                  [&] { return ProgressOn(server)["lv"] == 13 && ProgressOn(server).value("coins", 0) == coins; });
        EXPECT_EQ(game.State()["coins"], coins);
        EXPECT_EQ(game.ReadData("sync_data")["coins"], coins);
        EXPECT_EQ(game.ReadData("sync_data")["lv"], 13);
        EXPECT_EQ(server.ReadJson("accounts/1/consumed.json").size(), 1u);
    }
}

TEST(ServerPlay, ACodeWhoseAnswerWasLostIsPaidOnceBesideAnotherDevicesClaim)
{
    // The server keeps the upload and answers once the game has given up, or refuses it. Then the player claims
    // another code on a second device, which starts as the first did, at one time from one seed.
    struct Trial {
        // The content of answers.json while the first device makes its claim.
        std::string Plan;
        // The code that the second device claims.
        std::string Code;
        // What the second device shows after signing in: 1035 where the server kept the first
        // claim's upload, 1000 where it refused it.
        int SecondFinds;
        // The balance once both claims are in: 1000 + 35 + 20 = 1055, or 1000 + 35 + 200 = 1235.
        int End;
    };
    for (const Trial& trial : {
             Trial{R"({"POST /api/accountData/v2": {"after": 15}})", "SUMMER", 1035, 1055},
             Trial{R"({"POST /api/accountData/v2": {"status": 503}})", "AUTUMN", 1000, 1235},
         }) {
        SCOPED_TRACE(trial.Plan);
        const DevServer server;
        server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 35},
            "SUMMER": {"type": "COINS", "count": 20}, "AUTUMN": {"type": "COINS", "count": 200}})");
        const auto claim = [&](Driver& game, const std::string& code) {
            ClaimBonus(game, code);
            PlayUntil(game, [&] { return server.ReadJson("accounts/1/consumed.json").contains(code); });
        };
        Driver first(StartOn(server, {{"coins", 1000}}));
        SignInAndUpload(server, first, 1000);
        server.Folder().Write("answers.json", trial.Plan);
        claim(first, "SPRING");
        // Longer than the 15 s by which the answer is late, so the first device quits with its
        // claim still unconfirmed.
        first.Do("wait 16");
        first.Quit();
        server.Folder().Write("answers.json", "{}");

        Driver second(StartOn(server, {{"coins", 1000}}));
        SignIn(second);
        PlayUntil(second, [&] { return second.State()["coins"] == trial.SecondFinds; });
        claim(second, trial.Code);
        // The second claim must be on the server before this device closes, because the first
        // device's next start has to merge with it.
        PlayUntil(second, [&] { return ProgressOn(server).value("coins", 0) == second.State()["coins"]; });
        second.Quit();

        first.Restart();
        Player::EnterLevel(first);
        first.Do("wait 3");
        EXPECT_EQ(first.State()["coins"], trial.End);
        first.Quit();
        EXPECT_EQ(first.ReadData("sync_data")["coins"], trial.End);
        // "unsent" holds the claims that the device has not yet seen in the account. It must be
        // gone once both sides agree.
        EXPECT_FALSE(first.ReadData("sync_data").contains("unsent"));
        EXPECT_EQ(ProgressOn(server)["coins"], trial.End);
        // Claims are told apart by these ids. If both devices drew the same one, either claim
        // would pass for the other, and one of them would be lost.
        EXPECT_EQ(Sorted(ProgressOn(server))["claim_ids"], Sorted(first.ReadData("sync_data"))["claim_ids"]);
        EXPECT_EQ(ProgressOn(server)["claim_ids"].size(), 2u) << "each claim has an id of its own";
    }
}

TEST(ServerPlay, ASignedInPlayerWhosePreferencesAreCutInHalfKeepsTheAccountAndTheClaims)
{
    const DevServer server;
    Driver game(StartOn(server, {{"gems", 5}}));
    SignIn(game);
    OpenSetting(game, "FacebookBtn");
    // Losing and regaining the focus is what the game sees when the player visits the page and
    // comes back; the gems are offered on the return.
    game.Do("focus off");
    game.Do("focus on");
    game.Tap("GemBonusPanel/ClaimBtn");
    PlayUntil(game, [&] { return game.ReadData("prefs.json").contains("IsClaimedFollowFBReward"); });
    game.Quit();

    const std::filesystem::path file = game.DataFolder() / "prefs.json";
    const std::string whole = Platform::Files::ReadText(file).value();
    // Half of the text is no longer valid JSON, so both the account and the mark that the gems
    // were claimed have to come from the backup.
    ASSERT_FALSE(Platform::Files::Write(file, whole.substr(0, whole.size() / 2)));
    game.Restart();
    Player::EnterLevel(game);
    game.Tap("SettingBtn");
    game.Do("until SettingPanel/FacebookBtn");
    EXPECT_FALSE(game.IsVisible("SettingPanel/FacebookBtn/Bonus")) << "the follow-page gems are offered again";
    game.Tap("SettingPanel/FacebookBtn");
    game.Do("focus off");
    game.Do("focus on");
    game.Do("wait 1");
    EXPECT_FALSE(game.IsVisible("GemBonusPanel"));
    // The 5 gems of the start and 20 for the follow, paid once; a second payment would show 45.
    EXPECT_EQ(game.State()["gems"], 25);
    game.Quit();
    json preferences = game.ReadData("prefs.json");
    if (preferences.is_null()) {
        preferences = game.ReadData("prefs.json.bak");
    }
    const json account = json::parse(preferences.value("ACCOUNT", "null"));
    EXPECT_EQ(account.value("Type", -1), 2) << "registered anew as " << account.dump();
    EXPECT_EQ(account.value("Id", -1), 1);
    EXPECT_TRUE(server.ReadJson("accounts/2/device.json").is_null()) << "a second account was registered";
}

TEST(ServerPlay, ABackupThatCannotBeReplacedHoldsBackNeitherAClaimNorAWin)
{
    for (const BlockedBackup& backup : BlockedBackups()) {
        SCOPED_TRACE(backup.Name());
        const DevServer server;
        server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 200}})");
        Driver game(StartOn(server, {{"coins", 1000}}));
        SignInAndUpload(server, game, 1000);
        game.Quit();
        // Blocked while the game is closed, so the whole of the next session runs with a backup
        // that it cannot replace.
        backup.Block(game.DataFolder());

        game.Restart();
        ClaimBonus(game, "SPRING");
        PlayUntil(game, [&] { return server.ReadJson("accounts/1/consumed.json").contains("SPRING"); });
        // The claim itself and the balance reach the server separately, so both are awaited. Only
        // then is the level won, which shows that the claim got through without the help of the
        // win's upload.
        PlayUntil(game, [&] { return ProgressOn(server).value("coins", 0) == 1200; });
        Player::WinLevel(game);
        PlayUntil(game, [&] { return ProgressOn(server)["lv"] == 4; });
        // What a win pays is not fixed here. The balance is taken from the game, and the restarted
        // game, its save and the account must all agree with it.
        const json coins = game.State()["coins"];
        game.Quit();

        game.Restart();
        Player::EnterLevel(game);
        EXPECT_EQ(game.State()["level"]["number"], 4);
        EXPECT_EQ(game.State()["coins"], coins);
        EXPECT_EQ(game.ReadData("sync_data")["coins"], coins);
        EXPECT_EQ(ProgressOn(server)["coins"], coins);
        EXPECT_FALSE(game.ReadData("sync_data").contains("unsent"));
        // The code is in the main file, so the preferences were written although their backup
        // could not be.
        EXPECT_EQ(game.ReadData("prefs.json")["redeems"], "SPRING");
    }
}

TEST(ServerPlay, ASignInOutlastsARestartWhenThePreferencesBackupCannotBeReplaced)
{
    // Depends on the order of BlockedBackups(): its first two entries are passed over, so a new
    // one at the front would change what is tested here.
    for (const BlockedBackup& backup : std::span(BlockedBackups()).subspan(2)) {
        SCOPED_TRACE(backup.Name());
        const DevServer server;
        Driver first(StartOn(server, {{"coins", 300}}));
        SignInAndUpload(server, first, 300);
        first.Quit();

        Driver second(StartOn(server));
        AwaitRegistration(second);
        second.Quit();
        backup.Block(second.DataFolder());
        second.Restart();
        SignIn(second);
        // A device that starts anew can have 300 coins only from the account, so the sign-in has
        // worked before the restart is put to the test.
        ASSERT_EQ(second.State()["coins"], 300);
        second.Quit();

        second.Restart();
        Player::EnterLevel(second);
        EXPECT_EQ(second.State()["coins"], 300);
        // Read from prefs.json directly, not through StoredAccount, so that the backup cannot
        // stand in for a main file that was not written.
        const json account = json::parse(second.ReadData("prefs.json").value("ACCOUNT", "null"));
        EXPECT_EQ(account.value("Id", -1), 1);
        EXPECT_EQ(account.value("Type", -1), 2);
    }
}

TEST(ServerPlay, AClaimThatTheAccountHoldsIsPaidOnceWhateverElseItsSetOfIdsHolds)
{
    // Each text is put behind 4242 in the account's set: "-1" gives [4242,-1], and the empty one
    // leaves [4242]. Among them is a number one above the largest signed 64-bit integer. None of
    // these neighbours may keep the game from finding its own id.
    for (const char* others : {"", "-1", R"("x")", "9223372036854775808", "null, 1.5", "[4242]"}) {
        SCOPED_TRACE(fmt::format("beside the claim's id: {}", others));
        const DevServer server;
        Driver game(StartOn(server, {{"coins", 1000}}));
        SignInAndUpload(server, game, 1000);
        game.Quit();
        // The claim's upload reached the account, which has gone a level further since, but its answer was lost.
        server.Folder().Write("accounts/1/progress.json",
                              fmt::format(R"({{"lv":13,"classic":12,"boss":1,"coins":1035,"claim_ids":[4242{}{}]}})",
                                          *others ? "," : "", others));
        ASSERT_FALSE(Platform::Files::Write(
            game.DataFolder() / "sync_data",
            R"({"lv":12,"classic":11,"boss":1,"coins":1035,"claim_ids":[4242],"unsent":{"4242":{"coins":35}}})"));

        game.Restart();
        Player::EnterLevel(game);
        // The claim leaves "unsent" once its id has been found in the account. Had the id been
        // missed, the 35 coins would be added again and the balance would be 1070.
        PlayUntil(game, [&] { return !game.ReadData("sync_data").contains("unsent"); });
        EXPECT_EQ(game.State()["level"]["number"], 13);
        EXPECT_EQ(game.State()["coins"], 1035);
        game.Quit();
        EXPECT_EQ(game.ReadData("sync_data")["coins"], 1035);
        EXPECT_EQ(ProgressOn(server)["coins"], 1035);
    }
}

TEST(ServerPlay, AClaimReachesTheAccountWhateverElseTheSavesSetOfIdsHolds)
{
    // The second set alone makes the save longer than any answer.
    for (const json& ids : {json::array({0}), json(std::vector<std::string>(300'000, "x"))}) {
        SCOPED_TRACE(fmt::format("the save's ids: {} members, the first {}", ids.size(), ids[0].dump()));
        const DevServer server;
        server.Folder().Write("bonuses.json", R"({"SPRING": {"type": "COINS", "count": 200}})");
        Driver game(StartOn(server, {{"coins", 1000}}));
        SignInAndUpload(server, game, 1000);
        game.Quit();
        json save = game.ReadData("sync_data");
        // Neither set holds a usable id: one has only a 0, the other 300,000 strings, which come
        // to more than a million bytes of text.
        save["claim_ids"] = ids;
        ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "sync_data", save.dump()));

        game.Restart();
        ClaimBonus(game, "SPRING");
        PlayUntil(game, [&] { return ProgressOn(server).value("coins", 0) == 1200; });
        PlayUntil(game, [&] { return !game.ReadData("sync_data").contains("unsent"); });
        // Only the id of the new claim is left on the server, and it is at least 1, so the 0 or
        // the strings were dropped on the way.
        ASSERT_THAT(ProgressOn(server)["claim_ids"], SizeIs(1));
        EXPECT_GE(ProgressOn(server)["claim_ids"][0], 1);
        game.Quit();
        EXPECT_EQ(game.ReadData("sync_data")["claim_ids"], ProgressOn(server)["claim_ids"]);
        // Shows that the long set is gone from the save too, and is not written back at each
        // change.
        EXPECT_LT(Platform::Files::ReadText(game.DataFolder() / "sync_data")->size(), 1000u);

        // The account goes a level further on another device, and keeps the claim.
        json copy = ProgressOn(server);
        copy.update(Player::StartAt(4).SyncData);
        server.Folder().Write("accounts/1/progress.json", copy.dump());
        game.Restart();
        Player::EnterLevel(game);
        // The account is now ahead and its copy is taken. The balance stays at 1200, so the claim
        // was neither lost nor paid again.
        EXPECT_EQ(game.State()["level"]["number"], 4);
        EXPECT_EQ(game.State()["coins"], 1200);
    }
}

/// A signed-in player whose save and whose account's copy are as given, from the next start on.
void StartWith(const DevServer& server, Driver& game, const json& save, const json& copy)
{
    // The first upload is awaited and the game closed before the two files are replaced, so that
    // it can write over neither. The next start is then the first to see `save` and `copy`
    // together.
    SignIn(game);
    PlayUntil(game, [&] { return ProgressOn(server).contains("coins"); });
    game.Quit();
    server.Folder().Write("accounts/1/progress.json", copy.dump());
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "sync_data", save.dump()));
    game.Restart();
    Player::EnterLevel(game);
}

/// `progress` at the start of the level.
json At(int level, const json& progress)
{
    json whole = Player::StartAt(level).SyncData;
    // Members of `progress` win over those that StartAt gives.
    whole.update(progress);
    return whole;
}

TEST(ServerPlay, AClaimIsPaidOnceWhateverFormOfItsIdTheAccountHolds)
{
    // A claim of 200 that has not been sent, whose money the balance holds, and which the account's copy holds too.
    const json save = At(7, R"({"coins":1200,"claim_ids":[12345],"unsent":{"12345":{"coins":200}}})"_json);
    for (const auto& [copy, coins] : {
             // 12345.0 and "12345" stand for the same claim as 12345. The first two copies are a
             // level ahead and their 1200 already includes the claim, so 1400 would mean that it
             // was paid twice. The third is at the device's own level, where the larger balance,
             // 1300, is taken as it is.
             std::pair{At(8, R"({"coins":1200,"claim_ids":[12345.0]})"_json), 1200},
             {At(8, R"({"coins":1200,"claim_ids":["12345"]})"_json), 1200},
             {At(7, R"({"coins":1300,"claim_ids":[12345.0]})"_json), 1300},
         }) {
        SCOPED_TRACE("the account holding " + copy.dump());
        const DevServer server;
        Driver game(StartOn(server, {{"coins", 1000}}));
        StartWith(server, game, save, copy);
        PlayUntil(game, [&] { return !game.ReadData("sync_data").contains("unsent"); });
        EXPECT_EQ(game.State()["coins"], coins);
        game.Quit();
        EXPECT_EQ(game.ReadData("sync_data")["coins"], coins);
        // The string "12345" would not compare equal to the number here, though 12345.0 would.
        EXPECT_EQ(game.ReadData("sync_data")["claim_ids"], json::array({12345}));
        EXPECT_EQ(ProgressOn(server).value("coins", 0), coins);
    }
}

TEST(ServerPlay, ASkinOrABuildingsLevelInAnotherFormIsTakenFromTheAccount)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 100}}));
    StartWith(server, game, At(7, R"({"coins":100})"_json),
              At(8, R"({"coins":100,"cars":[3,5.0],"gem_lvs":{"0,2":4.0}})"_json));
    // The level of the account's copy in the save is the sign that the merge has been written.
    PlayUntil(game, [&] { return game.ReadData("sync_data")["lv"] == 8; });
    // nlohmann::json takes 5.0 and 5 as equal, so this tells that the skin was accepted, not in
    // which form it was saved.
    EXPECT_EQ(game.ReadData("sync_data")["cars"], json::array({3, 5}));
    EXPECT_EQ(game.ReadData("sync_data")["gem_lvs"], R"({"0,2":4})"_json);
}

TEST(ServerPlay, ADamagedMemberOfTheAccountsCopyTakesNothingThatTheDeviceOwns)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 100}}));
    SignInAndUpload(server, game, 100);
    game.Quit();
    // Skin 5, bought for 2,000 coins and worn, and the gem building "0,2" at level 4.
    json preferences = game.ReadData("prefs.json");
    // The skin being worn is a preference, while owning it is progress. A merge that lost car 5
    // would leave the player wearing a skin that is not theirs.
    preferences["carSkin"] = 5;
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "prefs.json", preferences.dump()));
    ASSERT_FALSE(Platform::Files::Write(game.DataFolder() / "sync_data",
                                        At(12, R"({"coins":100,"cars":[5],"gem_lvs":{"0,2":4}})"_json).dump()));
    server.Folder().Write("accounts/1/progress.json",
                          At(13, R"({"coins":100,"cars":[3,"x"],"gem_lvs":{"0,1":2,"0,2":"x"}})"_json).dump());

    game.Restart();
    Player::EnterLevel(game);
    // The device's car 5 joins the account's set, and the "x" that the game cannot use stays there
    // untouched. It sorts last because nlohmann::json orders numbers before strings.
    PlayUntil(game, [&] { return Sorted(ProgressOn(server))["cars"] == json::array({3, 5, "x"}); });
    EXPECT_THAT(game.State()["skins"]["car_meshes"],
                Each(ResultOf([](const json& mesh) { return mesh.get<std::string>(); }, HasSubstr("Cars/5/"))));
    game.Quit();
    const json saved = game.ReadData("sync_data");
    EXPECT_EQ(saved["lv"], 13);
    // The device's own save leaves the "x" out and keeps car 5, although the account is a level
    // further on.
    EXPECT_EQ(saved["cars"], json::array({3, 5}));
    EXPECT_EQ(saved["gem_lvs"], R"({"0,1":2,"0,2":4})"_json);
    // The account's level for this building was unusable, so the device's 4 stands and replaces it
    // on the server.
    EXPECT_EQ(ProgressOn(server)["gem_lvs"]["0,2"], 4);
}

TEST(ServerPlay, ASignInTakesTheSoundMembersAloneOfACopyThatIsFurtherOnAndUploadsNothingOfTheDevicesOwn)
{
    const DevServer server;
    {
        // The inner scope closes this game before the account's copy is rewritten, so that it
        // cannot upload over it.
        Driver other(StartOn(server, {{"coins", 100}}));
        SignInAndUpload(server, other, 100);
    }
    server.Folder().Write("accounts/1/progress.json",
                          At(13, R"({"coins":900,"cars":[3,"x"],"gem_lvs":{"0,1":2,"0,2":"x"}})"_json).dump());
    // An anonymous player at lv 5 who owns car 9 and the gem building "0,2" at level 4 signs in to that account.
    GameStart start = StartOn(server);
    start.SyncData = At(5, R"({"coins":120,"cars":[9],"gem_lvs":{"0,2":4}})"_json);
    Driver game(start);
    SignIn(game);
    game.Quit();
    const json saved = game.ReadData("sync_data");
    EXPECT_EQ(saved["lv"], 13);
    EXPECT_EQ(saved["coins"], 900);
    // The damaged members are left out and not filled in from the device. Unlike in the test
    // above, the device's car 9 and its building belong to an anonymous player and not to the
    // account signed in to.
    EXPECT_EQ(saved["cars"], json::array({3}));
    EXPECT_EQ(saved["gem_lvs"], R"({"0,1":2})"_json);
    EXPECT_EQ(saved["owner"], 1) << "the save is the account's own from now on";
    EXPECT_THAT(ProgressOn(server)["cars"], Not(Contains(9)));
    // The account may still hold its own damaged value for "0,2"; what must not appear is the
    // device's 4.
    EXPECT_FALSE(ProgressOn(server)["gem_lvs"].contains("0,2") && ProgressOn(server)["gem_lvs"]["0,2"] == 4);
}

TEST(ServerPlay, AStartThatCanReadNoFileKeepsThemAllAndTheNextGivesBackTheAccountAndItsProgress)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 300}}));
    SignInAndUpload(server, game, 300);
    game.Quit();
    // One burst of descriptors running out, over every file that the start reads.
    game.Restart(std::nullopt, FailingOpens({"sync_data", "sync_data.bak", "prefs.json", "prefs.json.bak"}, 5, EMFILE));
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["coins"], 50) << "a new player";
    AwaitRegistration(game);
    game.Quit();
    // With none of its files readable the game registered a new anonymous player, whose files now
    // stand where the old ones were.
    EXPECT_EQ(json::parse(game.ReadData("prefs.json").value("ACCOUNT", "{}")).value("Type", -1), 0);

    // An empty list takes the place of the failing opens, so this start can read everything again,
    // including the files that were set aside.
    game.Restart(std::nullopt, std::vector<std::string>());
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["coins"], 300);
    EXPECT_EQ(game.State()["level"]["number"], 3);
    // Signed in to the account again, which takes what the player does.
    Player::WinLevel(game);
    PlayUntil(game, [&] { return ProgressOn(server).value("lv", 0) == 4; });
    game.Quit();
    const json account = json::parse(game.ReadData("prefs.json").value("ACCOUNT", "{}"));
    EXPECT_EQ(account.value("Id", 0), 1);
    EXPECT_EQ(account.value("Type", 0), 2);
    // Files that could not be read are set aside under these names. Once their content is back in
    // use they must be gone, or a later start might restore them again over newer progress.
    for (const char* kept :
         {"sync_data.unreadable", "sync_data.bak.unreadable", "prefs.json.unreadable", "prefs.json.bak.unreadable"}) {
        EXPECT_FALSE(Platform::Files::Exists(game.DataFolder() / kept)) << kept;
    }
}

TEST(ServerPlay, KeptPreferencesWithoutABackupGiveBackTheAccountOverTheOneRegisteredForWantOfThem)
{
    const DevServer server;
    Driver game(StartOn(server, {{"coins", 300}}));
    SignInAndUpload(server, game, 300);
    game.Quit();
    // An install from before the backups.
    std::filesystem::remove(game.DataFolder() / "prefs.json.bak");
    // Only the preferences fail to open, and there is no backup to turn to, so the game has to
    // register once more and gets account 2.
    game.Restart(std::nullopt, FailingOpens({"prefs.json"}, 5, EIO));
    Player::EnterLevel(game);
    AwaitRegistration(game);
    game.Quit();
    EXPECT_EQ(json::parse(game.ReadData("prefs.json").value("ACCOUNT", "{}")).value("Id", 0), 2);

    game.Restart(std::nullopt, std::vector<std::string>());
    Player::WinLevel(game);
    PlayUntil(game, [&] { return ProgressOn(server).value("lv", 0) == 4; });
    game.Quit();
    // Account 1 again: the preferences set aside win over those written in the meantime, and the
    // win above went to the old account.
    EXPECT_EQ(json::parse(game.ReadData("prefs.json").value("ACCOUNT", "{}")).value("Id", 0), 1);
    EXPECT_FALSE(Platform::Files::Exists(game.DataFolder() / "prefs.json.unreadable"));
}

TEST(ServerPlay, FeedbackWithAPictureArrivesOnceTheServiceIsBack)
{
    DevServer server;
    Driver game(StartOn(server));
    const TempFolder pictures;
    const std::string picture = pictures.Write("lot.png", AsText(Platform::Bitmap(8, 8).EncodePng()));

    OpenSetting(game, "ContactUsBtn");
    game.Tap("FeedbackPanel/DescribeField");
    game.Do("type The gate is stuck");
    game.Tap("FeedbackPanel/EmailField");
    game.Do("type ann@example.org");
    // Tells the game which file the picture cell will receive, so it comes before the tap on the
    // cell.
    game.Do("pick " + picture);
    game.Tap("FeedbackPanel/PictureCell");
    game.Do("until PictureCell/DeleteBtn");

    // The first attempt has to fail where the player can see it. The form must keep its text,
    // address and picture meanwhile, since nothing is entered again before the second attempt.
    server.Stop();
    game.Tap("FeedbackPanel/SubmitBtn");
    game.Tap("FeedbackFailPanel/OkBtn");
    server.Start();
    game.Tap("FeedbackPanel/SubmitBtn");
    game.Do("until FeedbackSuccessPanel 30");

    const std::vector<json> reports = server.ReadRecords("feedback.jsonl");
    // One report only: the failed attempt left nothing behind that is delivered later as well.
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0]["email"], "ann@example.org");
    EXPECT_EQ(reports[0]["content"][0]["answer"][0], "The gate is stuck");
    const std::string url = reports[0]["url"];
    // Dropping the origin and the slash after it leaves the path of the picture in the server's
    // folder, where its bytes must equal those of the file picked.
    EXPECT_EQ(Platform::Files::ReadText(server.Folder() / url.substr(server.Origin().size() + 1)),
              Platform::Files::ReadText(picture));
}

TEST(ServerPlay, AReleaseIsDownloadedAndThenPlayedOffline)
{
    DevServer server;
    const Puzzle& released = BuiltInLevels().Level("classic-12");
    // The last check tells the released level from the built-in one by the number of cars, so the
    // two must differ.
    ASSERT_NE(released.Cars.size(), Player::LevelAt(3).Cars.size());
    // The ten places before the boss at 10 all hold the same level, so level 3, where the player
    // is, is the released one.
    const Levels::Package package{
        .BossBegin = 10, .BossInterval = 5, .Classics = std::vector(10, released), .Bosses = {released}};
    server.Folder().Write("releases/47.zip", AsText(Levels::PackPackage(package)));

    Driver game(StartOn(server));
    // The preference shows that the release has been taken in. Only then is the server stopped,
    // and what the restarted game plays can come from the device alone.
    PlayUntil(game, [&] { return game.ReadData("prefs.json").contains("cached_puzzles_rsp"); });
    server.Stop();
    game.Restart();
    Player::EnterLevel(game);
    EXPECT_EQ(game.State()["level"]["cars"].size(), released.Cars.size());
}

TEST(ServerPlay, OverTlsOnlyTheTrustedCertificateIsSpokenTo)
{
    const Certificate certificate;
    const DevServer server(&certificate);
    ASSERT_THAT(server.Origin(), StartsWith("https://"));

    const Certificate another;
    GameStart suspicious = StartOn(server);
    // This game trusts a certificate other than the server's, so its connections must fail.
    suspicious.Settings["ca_file"] = another.File();
    Driver refusing(suspicious);
    OpenSetting(refusing, "Signbtn");
    refusing.Tap("SignInPanel/GoogleBtn");
    refusing.Do("until ErrorPanel 30");
    // Not one request was logged, so the game broke off before it sent anything, its registration
    // included.
    EXPECT_THAT(server.LogText(), IsEmpty());

    // The counterpart: with the right certificate the same server is reached, so the empty log
    // above was not due to a server that was down.
    Driver trusting(StartOn(server));
    SignIn(trusting);
    PlayUntil(trusting, [&] { return ProgressOn(server)["lv"] == 3; });
}

}  // namespace
}  // namespace Velmora
