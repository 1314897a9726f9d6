/*
 * Runs the game against save files in the test's data folder and compares what is left there:
 * batches of changes, the backup, damaged content, files that cannot be read, and writes that fail
 * or are cut short. A test plants files while the managers are stopped, starts them, makes changes
 * through Player() or Document(), and reads the outcome with Stored() or Progress(). Calling
 * StartManagers() again stands for an exit and a new launch. A fault lasts as long as its
 * FaultInjector, so the braces around one mark which starts, frames and exits it can hit.
 */
#include "platform/storage/FileFaults.h"
#include "support/GameTest.h"
#include "support/JsonFiles.h"
#include "support/WriteFaults.h"

namespace Velmora {
namespace {

namespace Files = Platform::Files;

class SaveFileTest : public GameTest {
protected:
    static SyncDataManager& Document() { return Managers::SyncData(); }

    std::filesystem::path BackupFile() { return SaveFile() += ".bak"; }

    // Saves are written by workers, so this waits for them before it reads. A file that is missing
    // or cannot be read gives "nothing".
    std::string Stored(const std::filesystem::path& file)
    {
        Outside().Workers.WaitUntilIdle();
        return Files::ReadText(file).value_or("nothing");
    }

    static std::filesystem::path Named(std::filesystem::path file, std::string_view ending) { return file += ending; }

    static constexpr char Saved[] = R"({"lv":4,"coins":200})";
    static constexpr char Backup[] = R"({"lv":3,"coins":150})";

    /// The save at lv 4 with 200 coins and its backup at lv 3 with 150, in a folder that holds nothing else but a
    /// directory with a file in it at "sync_data.damaged", where no file can be set aside.
    void WriteSaveAndBackup()
    {
        // A game that is still running could save into the folder after it was emptied.
        StopManagers();
        for (const auto& entry : std::filesystem::directory_iterator(Outside().Data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        WriteSave(Saved);
        ASSERT_FALSE(Files::Write(BackupFile(), Backup));
        Outside().Data.Write("sync_data.damaged/inside", "");
    }

    /// Two changes, each saved, so that the backup turns over.
    void PlayOn()
    {
        // The frames after each change keep the two in separate saves, as changes made within one
        // frame share a save. Each call adds 2 coins in all.
        for (int i = 0; i < 2; ++i) {
            Player().SetCoins(Player().Coins() + 1);
            RunFrames(2);
        }
    }

    // The level index and the coins, which together tell the save (4, 200), the backup (3, 150)
    // and a new game (0, 50) apart.
    std::pair<int, int> Progress() { return {Player().CurrentPuzzleIndex(), Player().Coins()}; }
};

TEST_F(SaveFileTest, TakesAFramesChangesTogetherInTheOrderMade)
{
    StartManagers();
    // Saved as a plain number first, so the set operations of the next frame meet a value that is
    // no set and have to start a new one.
    Document().SetInt("men", 4);
    RunFrame();
    // The set goes from [5], where the second 5 changes nothing, to [5,6] and then to [6]. In any
    // other order the 5 could survive.
    Document().AddSetMember("men", 5);
    Document().AddSetMember("men", 5);
    Document().AddSetMember("men", 6);
    Document().RemoveSetMember("men", 5);
    // A missing number counts as 0, so this gives 2, and the city below becomes 3.
    Document().IncreaseBy("lv", 2);
    Document().SetDictionaryMember("building", "lvs", "1,2");
    Document().IncreaseDictionaryMember("building", "city", 3);
    RunFrame();

    EXPECT_EQ(Stored(SaveFile()), R"({"men":[6],"lv":2,"building":{"lvs":"1,2","city":3}})");
    // The backup is the save of the frame before, which shows that the eight changes above made
    // one write and not several.
    EXPECT_EQ(Stored(BackupFile()), R"({"men":4})");
}

TEST_F(SaveFileTest, GetsTheChangesThatWereWaitingAtExit)
{
    StartManagers();
    Player().SetCurrentPuzzleIndex(1);
    Player().SetCoins(99);

    // No frame has run since the two changes, so only the exit can have written them.
    StartManagers();
    EXPECT_EQ(Player().CurrentPuzzleIndex(), 1);
    EXPECT_EQ(Player().Coins(), 99);
}

TEST_F(SaveFileTest, IsWrittenOnceForABatch)
{
    StartManagers();
    Document().SetAutoSave(false);
    Document().SetInt("a", 1);
    Document().SetInt("b", 2);
    RunFrame();
    EXPECT_EQ(Stored(SaveFile()), "nothing");

    Document().SetAutoSave(true);
    RunFrame();
    EXPECT_EQ(Stored(SaveFile()), R"({"a":1,"b":2})");
    // A second write would have turned the first into the backup, so its absence proves that there
    // was just one.
    EXPECT_EQ(Stored(BackupFile()), "nothing");
}

TEST_F(SaveFileTest, GivesWayToTheBackupWhenDamagedAndNeverReplacesIt)
{
    // An empty file, JSON that is cut off, and valid JSON that is no object all count as damaged.
    for (const char* damaged : {"", R"({"lv":1)", "[1]"}) {
        SCOPED_TRACE(damaged);
        StopManagers();
        WriteSave(damaged);
        ASSERT_FALSE(Files::Write(BackupFile(), R"({"lv":8})"));
        StartManagers();
        EXPECT_EQ(Player().CurrentPuzzleIndex(), 8);

        Player().SetCurrentPuzzleIndex(9);
        RunFrame();
        EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");
        // Normally the old save becomes the backup at a write. A damaged one must not, or it would
        // push out the only good copy.
        EXPECT_EQ(Stored(BackupFile()), R"({"lv":8})");
    }
}

TEST_F(SaveFileTest, KeepsOnlyTheSoundMembersOfItsSetsAndDictionariesFromTheStart)
{
    // The other values are read as the game reads them, so they stay as they are.
    for (const auto& [saved, read] : {
             // In `cars`, "5" is read as 5, 5.0 repeats it, and 5.5 and "x" are dropped, which
             // leaves [3,5]. `men` is no set and `claim_ids` has no sound member, so both keys go.
             // In the second case `read` is null: nothing needs mending, and even the empty
             // collections stay.
             std::pair{R"({"lv":"4","coins":12.5,"cars":[3,"5",5.0,5.5,"x"],"men":"all","claim_ids":["x",null],)"
                       R"("gem_lvs":{"0,2":4.0,"0,3":"x"}})",
                       R"({"lv":"4","coins":12.5,"cars":[3,5],"gem_lvs":{"0,2":4}})"},
             {R"({"lv":4,"cars":[3,5],"claim_ids":[],"gem_lvs":{}})", nullptr},
         }) {
        SCOPED_TRACE(saved);
        StopManagers();
        // Clears the backup of the round before, as the sound save is expected to have none at the
        // end.
        ASSERT_FALSE(Files::Remove(BackupFile()));
        WriteSave(saved);
        StartManagers();
        EXPECT_EQ(Player().CurrentPuzzleIndex(), 4);
        EXPECT_TRUE(Player().IsCarSkinUnlocked(5));
        EXPECT_EQ(Document().GetDictionaryIntMember("gem_lvs", "0,2", 0), read ? 4 : 0);
        RunFrame();
        EXPECT_EQ(Stored(SaveFile()), read ? read : saved);
        // A mended save is written at once and the text it came from becomes the backup.
        EXPECT_EQ(Stored(BackupFile()), read ? saved : "nothing") << "a sound save is not written again";
    }
}

TEST_F(SaveFileTest, StartsFromAFileThatReadsAtASecondTryAndGivesBackOneThatNeverDoesOnceItReads)
{
    using Platform::Files::FaultInjector;
    // `Fails` is how many reads of the save go wrong, and `Found` the level and coins that the
    // start must come up with. One or two failures are got over within the same start; only a save
    // that never reads makes the game use the backup.
    struct Trial {
        const char* Name;
        int Fails;
        std::errc Reason;
        std::pair<int, int> Found;
    };
    for (const Trial& trial :
         {Trial{"an open that fails once", 1, std::errc::io_error, {4, 200}},
          Trial{"no descriptor left, twice", 2, std::errc::too_many_files_open, {4, 200}},
          Trial{"an open that always fails", FaultInjector::Always, std::errc::io_error, {3, 150}}}) {
        SCOPED_TRACE(trial.Name);
        WriteSaveAndBackup();
        {
            // The reads fail during this one start only, so every later start can read the kept
            // file again.
            FaultInjector faults;
            faults.FailReads(SaveFile(), trial.Fails, trial.Reason);
            StartManagers();
        }
        EXPECT_EQ(Progress(), trial.Found);
        const bool isKept = trial.Fails == FaultInjector::Always;
        EXPECT_EQ(Stored(Named(SaveFile(), ".unreadable")), isKept ? Saved : "nothing") << "kept as it was";
        // Goes from 200 to 202 coins where the save was read, and from 150 to 152 where the backup
        // stood in.
        PlayOn();
        // The kept save is further on, and so wins whole.
        StartManagers();
        // The kept save is at level 4 and the game on from the backup at 3, so the 152 coins give
        // way to the kept 200.
        EXPECT_EQ(Progress(), isKept ? std::pair(4, 200) : std::pair(4, 202));
        PlayOn();
        StartManagers();
        // Coming back to 200 here would mean that the kept save was applied a second time over the
        // 2 coins earned since.
        EXPECT_EQ(Progress(), isKept ? std::pair(4, 202) : std::pair(4, 204)) << "given back once";
        EXPECT_EQ(Stored(Named(SaveFile(), ".unreadable")), "nothing");
    }
}

TEST_F(SaveFileTest, KeepsAFileThatNeverReadsWhateverElseGoesWrongAndGivesItBackOnceItReads)
{
    using Platform::Files::FaultInjector;
    using Fault = FaultInjector::Fault;
    // One way in which setting the unreadable save aside can go wrong, or the backup be of no
    // help. The defaults stand for a start where nothing else fails.
    struct Trial {
        const char* Name;
        // Prepares the folder after the save and the backup are written and before the start.
        std::function<void()> Place = [] {};
        bool IsBackupUnreadable = false;
        /// A write point from the start on, and what goes wrong there.
        int Point = -1;
        Fault What = Fault::None;
        /// What that start finds.
        std::pair<int, int> Found;
        /// The name under which the save's bytes are kept, and the backup's, if they are.
        const char* Kept = nullptr;
        const char* BackupKept = nullptr;
    };
    // Points count from 0, and the first write of such a start is the rename that sets the save
    // aside. Fail spoils that one write, after which the rename still comes about; Stop ends
    // writing from its point on. So Stop at 0 leaves the save under its own name, with nothing in
    // `Kept`, and Stop at 1 comes after the rename. With both files unreadable, the player begins
    // anew at (0, 50).
    const std::vector<Trial> trials{
        {.Name = "its name is taken",
         .Place = [this] { Outside().Data.Write("sync_data.unreadable/inside", "older"); },
         .Found = {3, 150},
         .Kept = ".unreadable-2"},
        {.Name = "its rename fails once", .Point = 0, .What = Fault::Fail, .Found = {3, 150}, .Kept = ".unreadable"},
        {.Name = "a kill stops its rename", .Point = 0, .What = Fault::Stop, .Found = {3, 150}},
        {.Name = "a kill after its rename", .Point = 1, .What = Fault::Stop, .Found = {3, 150}, .Kept = ".unreadable"},
        {.Name = "the backup never reads either",
         .IsBackupUnreadable = true,
         .Found = {0, 50},
         .Kept = ".unreadable",
         .BackupKept = ".unreadable"},
    };
    for (const Trial& trial : trials) {
        SCOPED_TRACE(trial.Name);
        WriteSaveAndBackup();
        trial.Place();
        {
            FaultInjector faults(trial.Point, trial.What);
            faults.FailReads(SaveFile());
            if (trial.IsBackupUnreadable) {
                faults.FailReads(BackupFile());
            }
            StartManagers();
            EXPECT_EQ(Progress(), trial.Found);
            PlayOn();
            // The exit has to lie within the faults as well. After a kill no write may follow, and
            // a save at the exit would replace the file that the kill left in place.
            StopManagers();
        }
        // No save replaced what was kept.
        if (trial.Kept) {
            EXPECT_EQ(Stored(Named(SaveFile(), trial.Kept)), Saved) << "kept as it was";
        }
        if (trial.BackupKept) {
            EXPECT_EQ(Stored(Named(BackupFile(), trial.BackupKept)), Backup) << "kept as it was";
        }
        // The next start reads it, or what was kept of it, which is further on.
        StartManagers();
        // Whatever went wrong, level 4 with 200 coins is back, since the games played meanwhile
        // are at level 3 or 0.
        EXPECT_EQ(Progress(), std::pair(4, 200));
        PlayOn();
        StartManagers();
        // The 2 coins earned after the return are still there, so the kept file was not applied
        // again.
        EXPECT_EQ(Progress(), std::pair(4, 202));
        for (const char* kept : {trial.Kept, trial.BackupKept}) {
            if (kept) {
                EXPECT_EQ(Stored(Named(SaveFile(), kept)), "nothing") << "let go once given back";
            }
        }
        EXPECT_TRUE(Files::Exists(Outside().Data.Path() / "sync_data.damaged/inside"));
        if (trial.Kept && std::string_view(trial.Kept) == ".unreadable-2") {
            // What already had the name was not the game's to use, so it is left as it was.
            EXPECT_EQ(Stored(Outside().Data.Path() / "sync_data.unreadable/inside"), "older");
        }
    }
}

TEST_F(SaveFileTest, TakesAKeptSaveThatReadsByTheRulesOfTheAccountsOwnCopyAndPaysEachClaimOnce)
{
    // `Save` is the current save, `Kept` the one set aside earlier, and both are readable at the
    // start. A null `Taken` means that the save must come out unchanged.
    struct Case {
        const char* Name;
        const char* Save;
        const char* Kept;
        /// What the save holds then, or none where the kept save stays as it is; and where it is set aside instead.
        const char* Taken;
        const char* SetAside = nullptr;
    };
    // The save with the higher level gives the balance, and claims that only the other one holds
    // are added to it: 80 + 100 = 180 where the current save leads, 300 + 100 = 400 where the kept
    // one does. A claim in both is already part of the balance, so 300 stays 300. An unpaid prize
    // is added likewise, 80 + 50 = 130, and its entry goes. Cars and gem buildings keep the better
    // of both, whichever save wins.
    const Case cases[] = {
        {"further on, it wins whole, but the car bought since stays", R"({"lv":3,"coins":60,"cars":[9]})",
         R"({"lv":4,"coins":200,"cars":[3],"gem_lvs":{"0,2":1}})",
         R"({"lv":4,"coins":200,"cars":[3,9],"gem_lvs":{"0,2":1}})"},
        {"the gem building upgraded since stays", R"({"lv":3,"gem_lvs":{"0,2":4,"0,3":1}})",
         R"({"lv":4,"gem_lvs":{"0,2":2}})", R"({"lv":4,"gem_lvs":{"0,2":4,"0,3":1}})"},
        {"behind, it gives way", R"({"lv":5,"coins":80})", R"({"lv":4,"coins":200})", R"({"lv":5,"coins":80})"},
        {"its claim that the save lacks is paid where the save's balance stands",
         R"({"lv":5,"coins":80,"claim_ids":[5],"unsent":{"5":{"coins":10}}})",
         R"({"lv":4,"coins":300,"claim_ids":[77],"unsent":{"77":{"coins":100}}})",
         R"({"lv":5,"coins":180,"claim_ids":[5,77],"unsent":{"5":{"coins":10},"77":{"coins":100}}})"},
        {"a claim that both hold is paid once, and stays to be sent",
         R"({"lv":4,"coins":250,"claim_ids":[77],"unsent":{"77":{"coins":100}}})",
         R"({"lv":5,"coins":300,"claim_ids":[77],"unsent":{"77":{"coins":100}}})",
         R"({"lv":5,"coins":300,"claim_ids":[77],"unsent":{"77":{"coins":100}}})"},
        {"the save's claim that it lacks is paid again on its balance",
         R"({"lv":4,"coins":250,"claim_ids":[77],"unsent":{"77":{"coins":100}}})", R"({"lv":5,"coins":300})",
         R"({"lv":5,"coins":400,"claim_ids":[77],"unsent":{"77":{"coins":100}}})"},
        {"its prize not yet paid is paid", R"({"lv":5,"coins":80})",
         R"({"lv":5,"coins":80,"prizes":{"ClassicBox":{"coins":50,"coin_way":"Box"}}})", R"({"lv":5,"coins":130})"},
        {"another account's stays", R"({"lv":3,"coins":60})", R"({"lv":4,"coins":200,"owner":9})", nullptr},
        {"a damaged one is set aside", R"({"lv":3,"coins":60})", R"({"lv":4,"coi)", nullptr, ".unreadable.damaged"},
        {"one whose level fails is set aside", R"({"lv":3,"coins":60})", R"({"lv":"4","coins":200})", nullptr,
         ".unreadable.damaged"},
    };
    const std::filesystem::path kept = Named(SaveFile(), ".unreadable");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        WriteSaveAndBackup();
        // Replaces the save just written by the helper; its backup at level 3 stays.
        WriteSave(each.Save);
        ASSERT_FALSE(Files::Write(kept, each.Kept));
        StartManagers();
        RunFrames(4);
        const nlohmann::json taken = nlohmann::json::parse(each.Taken ? each.Taken : each.Save);
        // A save without coins stands for the 50 of a new player.
        EXPECT_EQ(Progress(), std::pair(taken.value("lv", 0), taken.value("coins", 50)));
        StopManagers();
        const nlohmann::json saved = ReadJsonDocument(SaveFile());
        // Looks only at the expected members, as the game may add others to the save.
        for (const auto& [key, value] : taken.items()) {
            EXPECT_EQ(saved.value(key, nlohmann::json()), value) << key;
        }
        EXPECT_FALSE(saved.contains("prizes")) << "paid";
        // A kept save of another account is the only one left in place; the rest are either taken
        // in or set aside under another name.
        EXPECT_EQ(Files::Exists(kept), !each.Taken && !each.SetAside);
        if (each.SetAside) {
            EXPECT_EQ(Stored(Named(SaveFile(), each.SetAside)), each.Kept);
        }
    }
}

TEST_F(SaveFileTest, GivesBackAKeptSaveOnceWhicheverWriteFailsOrIsTheLastBeforeAKillOrFileIsThenDamaged)
{
    using Platform::Files::FaultInjector;
    const std::filesystem::path kept = Named(SaveFile(), ".unreadable");
    // The save at lv 4 is kept; the player goes on from the backup at lv 3, and buys car 9 with 100 of the 150 coins.
    WriteSaveAndBackup();
    {
        FaultInjector faults;
        // Makes the start set the save aside and go on from the backup, which leaves 150 coins to
        // spend.
        faults.FailReads(SaveFile());
        StartManagers();
    }
    ASSERT_TRUE(Player().UseCoins(100, CoinUseWay::BuyCarSkin));
    Player().UnlockCarSkin(9);
    RunFrames(2);
    Player().SetCoins(60);  // So that the backup holds the purchase too.
    StopManagers();
    ASSERT_EQ(Stored(kept), Saved);
    // Every round below starts from this state of the folder, with the kept save still waiting
    // beside a newer one.
    const FolderCopy before(Outside().Data.Path());

    // The kept save is further on and wins whole, but the car bought since stays; and it is given back only once, so a
    // spend after it stands.
    const auto expectGivenBackOnce = [&](const std::string& name) {
        StartManagers();
        EXPECT_EQ(Progress(), std::pair(4, 200)) << name;
        EXPECT_TRUE(Player().IsCarSkinUnlocked(9)) << name;
        // A spend after the return: if the kept save were applied again at the next start, the
        // coins would be back at 200.
        Player().SetCoins(120);
        RunFrames(4);
        StartManagers();
        EXPECT_EQ(Progress(), std::pair(4, 120)) << name;
        RunFrames(4);
        StopManagers();
        EXPECT_EQ(Stored(kept), "nothing") << name;
    };
    // Each fault is tried twice, the second time with the save damaged afterwards, so that the
    // next start depends on the backup.
    ForEachWriteFault([&](const WriteFault& fault) {
        int reached = 0;
        for (const bool isDamagedAfter : {false, true}) {
            const std::string name = fault.Name() + (isDamagedAfter ? ", and then a damaged save" : "");
            before.Restore();
            {
                // The return of the kept save, the frames after it and the exit all run under the
                // fault, so it can strike at any write among them.
                FaultInjector faults(fault.Point, fault.Fault);
                StartManagers();
                RunFrames(4);
                StopManagers();
                reached = faults.Reached();
            }
            // What the kept save held is never lost: still kept, or in the save and its backup both.
            const bool isInBoth = ReadJsonDocument(SaveFile()).value("coins", 0) == 200 &&
                                  ReadJsonDocument(BackupFile()).value("coins", 0) == 200;
            // One copy in the save would not do: until the backup has the 200 coins too, a damaged
            // save would lose them, so the kept file may go only after both hold them.
            EXPECT_TRUE(Stored(kept) == Saved || isInBoth) << name;
            if (const std::optional<std::string> left = Files::ReadText(SaveFile()); left && isDamagedAfter) {
                // Half of the text is no longer valid JSON. Where the fault left no save at all,
                // there is nothing to damage.
                EXPECT_FALSE(Files::Write(SaveFile(), left->substr(0, left->size() / 2)));
            }
            expectGivenBackOnce(name);
        }
        return reached;
    });
}

TEST_F(SaveFileTest, IsTriedAgainAtExitAfterAFailedWrite)
{
    WriteSave(R"({"lv":8})");
    StartManagers();
    // With a file in the folder's place, nothing can be written.
    const std::filesystem::path folder = Outside().Data.Path();
    const std::filesystem::path elsewhere = std::filesystem::path(folder) += "-away";
    std::filesystem::rename(folder, elsewhere);
    // Creates an empty file under the folder's name, so that no path below it can be written.
    ASSERT_FALSE(Files::Write(folder, ""));
    Player().SetCurrentPuzzleIndex(9);
    RunFrames(2);
    std::filesystem::remove(folder);
    std::filesystem::rename(elsewhere, folder);
    // The failed write left the old save whole in the folder that was moved away and back.
    ASSERT_EQ(Stored(SaveFile()), R"({"lv":8})");

    // Nothing has changed since the failure, so the exit must still know that the change to 9 is
    // unsaved.
    StopManagers();
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");
}

TEST_F(SaveFileTest, IsTriedAgainSoonAfterAFailedWriteOrDeletion)
{
    using Platform::Files::FaultInjector;
    WriteSave(R"({"lv":8})");
    StartManagers();
    {
        // Stop at point 0 lets no write through, like a full disk, for the whole 2 seconds.
        const FaultInjector full(0, FaultInjector::Fault::Stop);
        Player().SetCurrentPuzzleIndex(9);
        RunFor(2);
    }
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":8})");
    // No new change is made here, so the write that follows comes from a retry by the clock.
    RunFor(1.5);
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");

    {
        // The first write point passes and the second fails, so the deletion stops halfway with
        // the save still there.
        const FaultInjector faults(1, FaultInjector::Fault::Fail);
        Document().DeleteAll();
        RunFrames(2);
    }
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");
    // The unfinished deletion has to count as unsaved, or nothing would try it again.
    EXPECT_TRUE(Document().IsDirty());
    RunFor(1.5);
    EXPECT_EQ(Stored(SaveFile()), "nothing");
    // Starts a new save after the deletion. It must hold the coins alone, without the old level.
    Player().SetCoins(5);
    RunFrames(2);
    EXPECT_EQ(Stored(SaveFile()), R"({"coins":5})");
    EXPECT_EQ(Stored(BackupFile()), "nothing") << "the deleted progress came back as the backup";
}

TEST_F(SaveFileTest, StaysDeletedThoughWritesWereUnderWay)
{
    WriteSave(R"({"lv":8})");
    StartManagers();
    // This change is handed over for writing by the frame below, while the next one is still
    // waiting when everything is deleted. Neither may bring the save back, during the frames that
    // follow or at the exit.
    Player().SetCoins(1);
    RunFrame();
    Player().SetCoins(2);
    Document().DeleteAll();
    RunFrames(2);
    StopManagers();

    EXPECT_EQ(Stored(SaveFile()), "nothing");
    EXPECT_EQ(Stored(BackupFile()), "nothing");
}

}  // namespace
}  // namespace Velmora
