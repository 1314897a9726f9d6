#include "platform/base/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Workers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace Velmora::Platform {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_normal);
        const rlimit tiny{4, _normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_normal); }

private:
    rlimit _normal{};
};

std::vector<std::string> NamesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST(Files, KeepTheSaveAndItsBackupWhenTheDiskIsFull)
{
    const TempFolder folder;
    const auto save = [&](std::string_view text) {
        return Files::WriteWithBackup(folder / "a", text, folder / "a.bak");
    };
    ASSERT_FALSE(save("first"));
    ASSERT_FALSE(save("second"));
    {
        const FullDisk full;
        EXPECT_TRUE(save("third, and too long"));
    }
    EXPECT_EQ(Files::ReadText(folder / "a"), "second");
    EXPECT_EQ(Files::ReadText(folder / "a.bak"), "first");
    EXPECT_THAT(NamesIn(folder), UnorderedElementsAre("a", "a.bak"));
}

TEST(Files, AreWholeWheneverTheWriterIsKilled)
{
    const TempFolder folder;
    const std::array<std::string, 2> versions{std::string(300'000, 'a'), std::string(200'000, 'b')};
    const fs::path file = folder.Write("save", versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int i = 0; writer == 0; ++i) {
            std::ignore = Files::WriteWithBackup(file, versions[i % 2], folder / "save.bak");
        }
        usleep(300 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(versions, Files::ReadText(file)), 1) << "round " << round;
    }
    Files::RemoveUnfinished(folder.Path());
    EXPECT_THAT(NamesIn(folder), testing::IsSubsetOf({"save", "save.bak"}));
}

TEST(Files, TellAnEmptyFileFromOneThatCannotBeRead)
{
    const TempFolder folder;
    EXPECT_EQ(Files::ReadText(folder.Write("empty", "")), "");
    EXPECT_EQ(Files::ReadText(folder / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadText(folder.Path()), std::nullopt);
}

TEST(Files, RefuseToReadAFileLongerThanAsked)
{
    const TempFolder folder;
    const fs::path file = folder.Write("ten", "0123456789");
    std::error_code error = std::make_error_code(std::errc::io_error);
    EXPECT_EQ(Files::ReadText(file, 10, error), "0123456789");
    EXPECT_FALSE(error);
    EXPECT_EQ(Files::ReadText(file, 9, error), std::nullopt);
    EXPECT_EQ(error, std::errc::file_too_large);
    // Its size says 0, and it holds far more.
    EXPECT_EQ(Files::ReadText("/proc/self/status", 16, error), std::nullopt);
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(Files::ReadText(folder / "missing", 9, error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(Files::ReadText(folder.Path(), 9, error), std::nullopt);
    EXPECT_TRUE(error);
}

TEST(Files, AreTheOwnersAloneLikeTheDataFolder)
{
    const TempFolder home;
    const Folders folders(home / "share/velmora");
    ASSERT_FALSE(Files::Write(folders.Data() / "token", "secret"));
    EXPECT_EQ(fs::status(folders.Data()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folders.Data() / "token").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Files, KeepTheBackupToTheOwnerWhoeverMadeTheFile)
{
    const TempFolder folder;
    const fs::path file = folder.Write("save", "first");
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    ASSERT_FALSE(Files::WriteWithBackup(file, "second", folder / "save.bak"));
    EXPECT_EQ(Files::ReadText(folder / "save.bak"), "first");
    for (const char* name : {"save", "save.bak"}) {
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }
}

class PreferencesTest : public testing::Test {
protected:
    nlohmann::json OnDisk()
    {
        _workers.WaitUntilIdle();
        return nlohmann::json::parse(Files::ReadText(_file).value_or("null"));
    }

    TempFolder _folder;
    fs::path _file = _folder / "prefs.json";
    Workers _workers;
};

TEST_F(PreferencesTest, WritesOneFlatObjectThatTheNextStartReads)
{
    {
        Preferences preferences(_file);
        preferences.SetInt("coins", -5);
        preferences.SetInt("gone", 1);
        preferences.Delete("gone");
        preferences.Flush();
        EXPECT_EQ(OnDisk(), nlohmann::json({{"coins", -5}}));
        preferences.SetString("name", "日本語");
    }
    const Preferences next(_file);
    EXPECT_EQ(next.GetInt("coins"), -5);
    EXPECT_EQ(next.GetString("name"), "日本語");
    EXPECT_EQ(next.GetInt("name", 7), 7);
    EXPECT_EQ(next.FindString("coins"), std::nullopt);
}

TEST_F(PreferencesTest, RetriesAFailedWriteAtExit)
{
    {
        Preferences preferences(_file);
        const FullDisk full;
        preferences.SetInt("coins", 50);
        preferences.Flush();
        EXPECT_EQ(OnDisk(), nullptr);
    }
    EXPECT_EQ(OnDisk()["coins"], 50);
}

TEST_F(PreferencesTest, RetriesAFailedWriteASecondLater)
{
    VirtualClock clock(0, 1);
    Preferences preferences(_file);
    {
        const FullDisk full;
        preferences.SetInt("sound", 0);
        preferences.Flush();
        EXPECT_EQ(OnDisk(), nullptr);
    }
    clock.Advance(0.5);
    preferences.Flush();
    EXPECT_EQ(OnDisk(), nullptr) << "too soon";
    clock.Advance(0.5);
    preferences.Flush();
    EXPECT_EQ(OnDisk()["sound"], 0);
}

TEST_F(PreferencesTest, KeepTheDisksValueOfAHeldKeyAndWriteTheRest)
{
    {
        Preferences preferences(_file);
        preferences.SetInt("claimed", 0);
        preferences.Flush();
        preferences.Hold("claimed");
        preferences.Hold("claimed");
        preferences.Hold("new");
        preferences.SetInt("claimed", 1);
        preferences.SetString("new", "code");
        preferences.SetInt("sound", 0);
        preferences.Flush();
        EXPECT_EQ(OnDisk(), nlohmann::json({{"claimed", 0}, {"sound", 0}}));

        preferences.Release("claimed");
        EXPECT_EQ(OnDisk()["claimed"], 0);
        preferences.Release("claimed");
        EXPECT_EQ(OnDisk(), nlohmann::json({{"claimed", 1}, {"sound", 0}}));
        preferences.SetInt("sound", 1);
    }
    EXPECT_EQ(OnDisk(), nlohmann::json({{"claimed", 1}, {"sound", 1}})) << "at exit, still without what is held";
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndSkipsForeignValues)
{
    _folder.Write("prefs.json", R"({"coins": 5)");
    EXPECT_FALSE(Preferences(_file).Has("coins"));
    EXPECT_EQ(Files::ReadText(_folder / "prefs.json.damaged"), R"({"coins": 5)");

    _folder.Write("prefs.json", R"({"coins": 5, "huge": 4294967297, "vast": 18446744073709551615, "list": []})");
    const Preferences preferences(_file);
    EXPECT_EQ(preferences.GetInt("coins"), 5);
    EXPECT_FALSE(preferences.Has("huge") || preferences.Has("vast") || preferences.Has("list"));
}

}  // namespace
}  // namespace Velmora::Platform
