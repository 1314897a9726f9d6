#include "platform/storage/FileFaults.h"
#include "support/GameTest.h"

namespace Velmora {
namespace {

namespace Files = Platform::Files;

class SaveFileTest : public GameTest {
protected:
    static SyncDataManager& Document() { return Managers::SyncData(); }

    std::filesystem::path BackupFile() { return SaveFile() += ".bak"; }

    std::string Stored(const std::filesystem::path& file)
    {
        Outside().Workers.WaitUntilIdle();
        return Files::ReadText(file).value_or("nothing");
    }
};

TEST_F(SaveFileTest, TakesAFramesChangesTogetherInTheOrderMade)
{
    StartManagers();
    Document().SetInt("men", 4);
    RunFrame();
    Document().AddSetMember("men", 5);
    Document().AddSetMember("men", 5);
    Document().AddSetMember("men", 6);
    Document().RemoveSetMember("men", 5);
    Document().IncreaseBy("lv", 2);
    Document().SetDictionaryMember("building", "lvs", "1,2");
    Document().IncreaseDictionaryMember("building", "city", 3);
    RunFrame();

    EXPECT_EQ(Stored(SaveFile()), R"({"men":[6],"lv":2,"building":{"lvs":"1,2","city":3}})");
    EXPECT_EQ(Stored(BackupFile()), R"({"men":4})");
}

TEST_F(SaveFileTest, GetsTheChangesThatWereWaitingAtExit)
{
    StartManagers();
    Player().SetCurrentPuzzleIndex(1);
    Player().SetCoins(99);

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
    EXPECT_EQ(Stored(BackupFile()), "nothing");
}

TEST_F(SaveFileTest, GivesWayToTheBackupWhenDamagedAndNeverReplacesIt)
{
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
        EXPECT_EQ(Stored(BackupFile()), R"({"lv":8})");
    }
}

TEST_F(SaveFileTest, KeepsOnlyTheSoundMembersOfItsSetsAndDictionariesFromTheStart)
{
    // The other values are read as the game reads them, so they stay as they are.
    for (const auto& [saved, read] : {
             std::pair{R"({"lv":"4","coins":12.5,"cars":[3,"5",5.0,5.5,"x"],"men":"all","claim_ids":["x",null],)"
                       R"("gem_lvs":{"0,2":4.0,"0,3":"x"}})",
                       R"({"lv":"4","coins":12.5,"cars":[3,5],"gem_lvs":{"0,2":4}})"},
             {R"({"lv":4,"cars":[3,5],"claim_ids":[],"gem_lvs":{}})", nullptr},
         }) {
        SCOPED_TRACE(saved);
        StopManagers();
        ASSERT_FALSE(Files::Remove(BackupFile()));
        WriteSave(saved);
        StartManagers();
        EXPECT_EQ(Player().CurrentPuzzleIndex(), 4);
        EXPECT_TRUE(Player().IsCarSkinUnlocked(5));
        EXPECT_EQ(Document().GetDictionaryIntMember("gem_lvs", "0,2", 0), read ? 4 : 0);
        RunFrame();
        EXPECT_EQ(Stored(SaveFile()), read ? read : saved);
        EXPECT_EQ(Stored(BackupFile()), read ? saved : "nothing") << "a sound save is not written again";
    }
}

TEST_F(SaveFileTest, IsTriedAgainAtExitAfterAFailedWrite)
{
    WriteSave(R"({"lv":8})");
    StartManagers();
    // With a file in the folder's place, nothing can be written.
    const std::filesystem::path folder = Outside().Data.Path();
    const std::filesystem::path elsewhere = std::filesystem::path(folder) += "-away";
    std::filesystem::rename(folder, elsewhere);
    ASSERT_FALSE(Files::Write(folder, ""));
    Player().SetCurrentPuzzleIndex(9);
    RunFrames(2);
    std::filesystem::remove(folder);
    std::filesystem::rename(elsewhere, folder);
    ASSERT_EQ(Stored(SaveFile()), R"({"lv":8})");

    StopManagers();
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");
}

TEST_F(SaveFileTest, IsTriedAgainSoonAfterAFailedWriteOrDeletion)
{
    using Platform::Files::FaultInjector;
    WriteSave(R"({"lv":8})");
    StartManagers();
    {
        const FaultInjector full(0, FaultInjector::Fault::Stop);
        Player().SetCurrentPuzzleIndex(9);
        RunFor(2);
    }
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":8})");
    RunFor(1.5);
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");

    {
        const FaultInjector faults(1, FaultInjector::Fault::Fail);
        Document().DeleteAll();
        RunFrames(2);
    }
    EXPECT_EQ(Stored(SaveFile()), R"({"lv":9})");
    EXPECT_TRUE(Document().IsDirty());
    RunFor(1.5);
    EXPECT_EQ(Stored(SaveFile()), "nothing");
    Player().SetCoins(5);
    RunFrames(2);
    EXPECT_EQ(Stored(SaveFile()), R"({"coins":5})");
    EXPECT_EQ(Stored(BackupFile()), "nothing") << "the deleted progress came back as the backup";
}

TEST_F(SaveFileTest, StaysDeletedThoughWritesWereUnderWay)
{
    WriteSave(R"({"lv":8})");
    StartManagers();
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
