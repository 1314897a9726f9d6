#include "platform/base/Clock.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "platform/tasks/Workers.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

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

/// What a careless tool or a failing disk may leave at a backup's path, and whether the game can take the path back.
struct Obstacle {
    std::string Name;
    std::function<void(const fs::path& backup)> Place;
    bool IsRemovable = true;
};

std::vector<Obstacle> Obstacles(const TempFolder& folder)
{
    const auto directory = [](const fs::path& path) { fs::create_directories(path / "inside"); };
    return {
        {"a directory", directory},
        {"an empty directory", [](const fs::path& path) { fs::create_directory(path); }},
        {"a directory, and another where it would be set aside",
         [directory](const fs::path& path) {
             directory(path);
             directory(path.native() + ".damaged");
         },
         false},
        {"a file without rights",
         [](const fs::path& path) {
             std::ofstream(path) << "old";
             fs::permissions(path, fs::perms::none);
         }},
        {"a link to a directory",
         [&folder](const fs::path& path) { fs::create_directory_symlink(folder.Path(), path); }},
        {"a link to nothing", [](const fs::path& path) { fs::create_symlink("nowhere", path); }},
    };
}

TEST(Files, WriteTheFileWhateverStandsAtItsBackupsPath)
{
    const TempFolder folder;
    const fs::path file = folder / "save";
    const fs::path backup = folder / "save.bak";
    for (const Obstacle& obstacle : Obstacles(folder)) {
        SCOPED_TRACE(obstacle.Name);
        const auto place = [&] {
            for (const fs::path& path : {file, backup, fs::path(backup.native() + ".damaged")}) {
                fs::remove_all(path);
            }
            ASSERT_FALSE(Files::Write(file, "first"));
            obstacle.Place(backup);
        };

        // The backup gets the former file, or the new contents first.
        for (const auto& [write, backedUp] :
             {std::pair{&Files::WriteWithBackup, "first"}, std::pair{&Files::WriteWithBackupInStep, "second"}}) {
            place();
            const Files::BackedUp written = write(file, "second", backup);
            EXPECT_FALSE(written.Error);
            EXPECT_EQ(Files::ReadText(file), "second");
            EXPECT_EQ(written.BackupError ? std::nullopt : std::optional<std::string>(backedUp),
                      Files::ReadText(backup));
            EXPECT_EQ(static_cast<bool>(written.BackupError), !obstacle.IsRemovable);
        }

        place();
        EXPECT_EQ(static_cast<bool>(Files::RemoveBackup(backup)), !obstacle.IsRemovable);
        EXPECT_EQ(Files::ReadText(backup), std::nullopt);

        EXPECT_TRUE(fs::is_directory(folder.Path())) << "a link was followed";
        Files::RemoveUnfinished(folder.Path());
        EXPECT_THAT(NamesIn(folder), testing::IsSubsetOf({"save", "save.bak", "save.bak.damaged"}));
    }
}

TEST(Files, BackUpWhatALinkLeadsToInAFileOfItsOwnAndWriteNothingThroughALink)
{
    const TempFolder folder;
    const TempFolder outside;
    const fs::path file = folder / "save";
    const fs::path backup = folder / "save.bak";
    const fs::path elsewhere = outside / "elsewhere";
    struct Links {
        std::string Name;
        /// Makes the file and its backup, one or both of them a link.
        std::function<void()> Place;
        /// What the backup holds when the former file becomes it.
        const char* Former;
    };
    const std::vector<Links> links{
        {"the file a link to its backup",
         [&] {
             std::ofstream(backup) << "former";
             fs::create_symlink("save.bak", file);
         },
         "former"},
        {"the backup a link to its file",
         [&] {
             std::ofstream(file) << "former";
             fs::create_symlink("save", backup);
         },
         "former"},
        {"the file a link to nothing",
         [&] {
             std::ofstream(backup) << "older";
             fs::create_symlink("nowhere", file);
         },
         "older"},
        {"the backup a link to nothing",
         [&] {
             std::ofstream(file) << "former";
             fs::create_symlink("nowhere", backup);
         },
         "former"},
        {"the file a link out of the folder", [&] { fs::create_symlink(elsewhere, file); }, "outside"},
        {"the backup a link out of the folder",
         [&] {
             std::ofstream(file) << "former";
             fs::create_symlink(elsewhere, backup);
         },
         "former"},
    };
    for (const Links& each : links) {
        SCOPED_TRACE(each.Name);
        for (const auto& [write, backedUp] :
             {std::pair{&Files::WriteWithBackup, each.Former}, std::pair{&Files::WriteWithBackupInStep, "new"}}) {
            for (const fs::path& path : {file, backup}) {
                fs::remove(path);
            }
            std::ofstream(elsewhere) << "outside";
            each.Place();
            const Files::BackedUp written = write(file, "new", backup);
            EXPECT_FALSE(written.Error);
            EXPECT_FALSE(written.BackupError);
            for (const auto& [path, contents] : {std::pair{file, "new"}, std::pair{backup, backedUp}}) {
                EXPECT_FALSE(fs::is_symlink(path)) << path;
                EXPECT_EQ(Files::ReadText(path), contents) << path;
            }
            EXPECT_EQ(Files::ReadText(elsewhere), "outside");
        }
    }
}

TEST(Files, KeepTheFormerContentsOfALinkToTheBackupWheneverTheWriterIsKilled)
{
    const TempFolder folder;
    const fs::path file = folder / "sync_data";
    const fs::path backup = folder / "sync_data.bak";
    const auto read = [&] { return Files::ReadText(file).value_or(Files::ReadText(backup).value_or("nothing")); };
    ForEachWriteFault([&](const WriteFault& fault) {
        for (const fs::path& path : {file, backup}) {
            fs::remove(path);
        }
        std::ofstream(backup) << R"({"lv":5,"coins":777})";
        fs::create_symlink("sync_data.bak", file);
        int reached = 0;
        {
            const Files::FaultInjector faults(fault.Point, fault.Fault);
            std::ignore = Files::WriteWithBackup(file, R"({"lv":6,"coins":777})", backup);
            reached = faults.Reached();
        }
        EXPECT_THAT(read(), testing::AnyOf(R"({"lv":5,"coins":777})", R"({"lv":6,"coins":777})")) << fault.Name();
        if (fault.Fault == WriteFault::Kind::Stop) {
            Files::RemoveUnfinished(folder.Path());
        }
        std::ignore = Files::WriteWithBackup(file, R"({"lv":7,"coins":777})", backup);
        EXPECT_THAT(Files::ReadText(backup), testing::AnyOf(R"({"lv":5,"coins":777})", R"({"lv":6,"coins":777})"))
            << fault.Name() << ", and one more write";
        return reached;
    });
}

TEST(Files, SayOnceWhatBecameOfWhatStoodAtABackupsPath)
{
    const TempFolder folder;
    const fs::path file = folder / "save";
    const fs::path backup = folder / "save.bak";
    struct Case {
        std::string Name;
        std::function<void()> Place;
        std::function<void()> Change;
        std::string Said;
    };
    const std::vector<Case> cases{
        {"an empty directory, where the set-aside is blocked",
         [&] {
             fs::create_directory(backup);
             fs::create_directories(folder / "save.bak.damaged/inside");
         },
         [&] { std::ignore = Files::WriteWithBackup(file, "new", backup); },
         "save.bak could not be replaced, and has been removed, since it could not be set aside"},
        {"a directory, replaced", [&] { fs::create_directories(backup / "inside"); },
         [&] { std::ignore = Files::WriteWithBackup(file, "new", backup); },
         "save.bak could not be replaced, and has been set aside as save.bak.damaged"},
        {"a directory, removed", [&] { fs::create_directories(backup / "inside"); },
         [&] { std::ignore = Files::RemoveBackup(backup); },
         "save.bak could not be removed at first, and has been set aside as save.bak.damaged"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        for (const fs::path& path : {file, backup, fs::path(backup.native() + ".damaged")}) {
            fs::remove_all(path);
        }
        ASSERT_FALSE(Files::Write(file, "old"));
        each.Place();
        testing::internal::CaptureStderr();
        each.Change();
        each.Change();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(each.Said));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Files, RemoveADamagedFileThatCannotBeSetAside)
{
    const TempFolder folder;
    const fs::path file = folder.Write("save", "{damaged");
    fs::create_directories(folder / "save.damaged/inside");
    EXPECT_EQ(Files::SetAside(file).Done, Files::Departure::Fate::Removed);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Exists(folder / "save.damaged/inside"));
}

TEST(Files, TakeAStoredFileOrSayInOneLineWhatBecameOfIt)
{
    using Files::Unreadable;
    const auto take = [](std::string&&) { return true; };
    const auto refuse = [](std::string&&) { return false; };
    const auto fail = [](std::string&&) -> bool { throw std::invalid_argument("it holds no pack"); };
    struct Case {
        std::function<bool(std::string&&)> Accept;
        Files::StoredRead How;
        /// Opens for reading that fail.
        int Fails;
        bool IsTaken;
        /// The name under which the file is left.
        std::string Left;
        std::string Said;
    };
    for (const Case& each : {
             Case{take, {}, 0, true, "save", ""},
             {take, {}, 1, true, "save", ""},
             {refuse, {}, 0, false, "save.damaged", "save is damaged, and has been set aside as save.damaged\n"},
             {fail, {}, 0, false, "save.damaged", "has been set aside as save.damaged: it holds no pack\n"},
             {take, {.Most = 4}, 0, false, "save.damaged", "save.damaged: it is longer than 4 bytes\n"},
             {take,
              {},
              Files::FaultInjector::Always,
              false,
              "save.unreadable",
              "save cannot be read (Input/output error), and has been kept as save.unreadable\n"},
             {take,
              {.IfUnreadable = Unreadable::Leave},
              Files::FaultInjector::Always,
              false,
              "save",
              "save cannot be read (Input/output error), and is left for a later start to read\n"},
         }) {
        const TempFolder folder;
        const fs::path file = folder.Write("save", "{...}");
        SCOPED_TRACE(each.Said);
        testing::internal::CaptureStderr();
        bool isTaken = false;
        {
            Files::FaultInjector faults;
            if (each.Fails != 0) {
                faults.FailReads(file, each.Fails);
            }
            isTaken = Files::ReadStored(file, each.Accept, nullptr, each.How);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(isTaken, each.IsTaken);
        EXPECT_THAT(NamesIn(folder), testing::ElementsAre(each.Left));
        EXPECT_EQ(Files::ReadText(folder / each.Left), "{...}");
        if (each.Said.empty()) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_THAT(said, testing::EndsWith(each.Said));
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        }
    }
}

class PreferencesTest : public testing::Test {
protected:
    nlohmann::json OnDisk() { return OnDisk(_file); }
    nlohmann::json InBackup() { return OnDisk(_backup); }

    nlohmann::json OnDisk(const fs::path& file)
    {
        _workers.WaitUntilIdle();
        return nlohmann::json::parse(Files::ReadText(file).value_or("null"));
    }

    /// Whatever the next start reads of the keys "a" to "c", and no more.
    PersistedState NextStart()
    {
        const Preferences preferences(_file);
        PersistedState state;
        for (const char* key : {"a", "b", "c"}) {
            if (preferences.Has(key)) {
                state.emplace(key, std::to_string(preferences.GetInt(key)));
            }
        }
        return state;
    }

    /// As a disk that is failing might leave the file.
    void CutInHalf()
    {
        const std::string text = Files::ReadText(_file).value_or("");
        _folder.Write("prefs.json", text.substr(0, text.size() / 2));
    }

    /// The file holds {a: 1, b: 2}, and the backup {a: 1}, one write behind, as a backup that a kill left or that
    /// an earlier version wrote.
    void WriteTwice()
    {
        for (const char* name : {"prefs.json", "prefs.json.bak", "prefs.json.damaged"}) {
            ASSERT_FALSE(Files::Remove(_folder / name));
        }
        Files::RemoveUnfinished(_folder.Path());
        _folder.Write("prefs.json", R"({"a": 1, "b": 2})");
        _folder.Write("prefs.json.bak", R"({"a": 1})");
    }

    TempFolder _folder;
    fs::path _file = _folder / "prefs.json";
    fs::path _backup = _folder / "prefs.json.bak";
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

TEST_F(PreferencesTest, FallBackOnTheBackupWhenTheFileCannotBeRead)
{
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"cut in half", [this] { CutInHalf(); }},
        {"empty", [this] { _folder.Write("prefs.json", ""); }},
        {"no object", [this] { _folder.Write("prefs.json", R"(["a", 1, "b", 2])"); }},
        {"gone", [this] { ASSERT_FALSE(Files::Remove(_file)); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        WriteTwice();
        damage();
        const std::optional<std::string> damaged = Files::ReadText(_file);
        {
            Preferences preferences(_file);
            EXPECT_EQ(preferences.GetInt("a"), 1);
            EXPECT_FALSE(preferences.Has("b"));
            EXPECT_FALSE(Files::Exists(_file));
            EXPECT_EQ(Files::ReadText(_folder / "prefs.json.damaged"), damaged) << "set aside as it was";
            preferences.SetInt("c", 3);
        }
        EXPECT_EQ(OnDisk(), nlohmann::json({{"a", 1}, {"c", 3}}));
        EXPECT_EQ(InBackup(), OnDisk());
    }

    WriteTwice();
    CutInHalf();
    _folder.Write("prefs.json.bak", "{");
    EXPECT_EQ(NextStart(), PersistedState()) << "with no readable backup either, the store starts empty";
}

TEST_F(PreferencesTest, StartFromAFileThatReadsAtASecondTryAndKeepOneThatNeverDoes)
{
    using Fault = Files::FaultInjector::Fault;
    constexpr int Always = Files::FaultInjector::Always;
    constexpr char SignedIn[] = R"({"account": 7})";
    constexpr char Anonymous[] = R"({"account": 3})";
    struct Trial {
        std::string Name;
        int FileFails = 0;
        int BackupFails = 0;
        bool IsFileDamaged = false;
        bool IsKeptNameTaken = false;
        /// A write point from the start on, and what goes wrong there.
        int Point = -1;
        Fault What = Fault::None;
        /// The account that the start finds, and the next start.
        int Found = 0;
        int Next = 0;
        /// Where the bytes of the file, and of the backup, are kept, if they are.
        const char* Kept = nullptr;
        const char* BackupKept = nullptr;
    };
    const std::vector<Trial> trials{
        {.Name = "an open that fails once", .FileFails = 1, .Found = 7, .Next = 7},
        {.Name = "an open that always fails",
         .FileFails = Always,
         .Found = 3,
         .Next = 3,
         .Kept = "prefs.json.unreadable"},
        {.Name = "its name is taken",
         .FileFails = Always,
         .IsKeptNameTaken = true,
         .Found = 3,
         .Next = 3,
         .Kept = "prefs.json.unreadable-2"},
        {.Name = "its rename fails once",
         .FileFails = Always,
         .Point = 0,
         .What = Fault::Fail,
         .Found = 3,
         .Next = 3,
         .Kept = "prefs.json.unreadable"},
        {.Name = "a kill stops its rename",
         .FileFails = Always,
         .Point = 0,
         .What = Fault::Stop,
         .Found = 3,
         .Next = 7},
        {.Name = "a damaged file, and a backup whose open fails once",
         .BackupFails = 1,
         .IsFileDamaged = true,
         .Found = 3,
         .Next = 3},
        {.Name = "a damaged file, and a backup that never reads",
         .BackupFails = Always,
         .IsFileDamaged = true,
         .Next = 0,
         .BackupKept = "prefs.json.bak.unreadable"},
    };
    for (const Trial& trial : trials) {
        SCOPED_TRACE(trial.Name);
        for (const auto& entry : fs::directory_iterator(_folder.Path())) {
            fs::remove_all(entry.path());
        }
        _folder.Write("prefs.json", trial.IsFileDamaged ? R"({"account": 7)" : SignedIn);
        _folder.Write("prefs.json.bak", Anonymous);
        _folder.Write("prefs.json.damaged/inside", "");
        if (trial.IsKeptNameTaken) {
            _folder.Write("prefs.json.unreadable/inside", "older");
        }
        {
            Files::FaultInjector faults(trial.Point, trial.What);
            for (const auto& [file, fails] :
                 {std::pair{_file, trial.FileFails}, std::pair{_backup, trial.BackupFails}}) {
                if (fails != 0) {
                    faults.FailReads(file, fails);
                }
            }
            Preferences preferences(_file);
            EXPECT_EQ(preferences.GetInt("account"), trial.Found);
            preferences.SetInt("sound", 0);
            preferences.Flush();
            _workers.WaitUntilIdle();
        }
        {
            Preferences preferences(_file);
            EXPECT_EQ(preferences.GetInt("account"), trial.Next);
            // And no later write replaces what was kept.
            preferences.SetInt("sound", 1);
        }
        EXPECT_EQ(Preferences(_file).GetInt("account"), trial.Next);
        if (trial.Kept) {
            EXPECT_EQ(Files::ReadText(_folder / trial.Kept), std::string(SignedIn)) << "kept as it was";
        }
        if (trial.BackupKept) {
            EXPECT_EQ(Files::ReadText(_folder / trial.BackupKept), std::string(Anonymous)) << "kept as it was";
        }
        if (trial.IsKeptNameTaken) {
            EXPECT_EQ(Files::ReadText(_folder / "prefs.json.unreadable/inside"), "older");
        }
    }
}

TEST_F(PreferencesTest, KeepTheBackupToTheOwnerLikeTheFile)
{
    constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    _folder.Write("prefs.json", R"({"a": 1})");
    fs::permissions(_file, OwnerOnly | fs::perms::group_read | fs::perms::others_read);
    Preferences(_file).SetInt("a", 2);
    EXPECT_EQ(InBackup(), nlohmann::json({{"a", 2}}));
    EXPECT_EQ(fs::status(_backup).permissions(), OwnerOnly) << "even when someone else made the file";
    EXPECT_EQ(fs::status(_file).permissions(), OwnerOnly);

    Preferences(_file).Delete("a");
    EXPECT_EQ(fs::status(_backup).permissions(), OwnerOnly);
    EXPECT_EQ(fs::status(_file).permissions(), OwnerOnly);
}

TEST_F(PreferencesTest, NeverLetTheBackupLagBehindTheFile)
{
    WriteTwice();
    Preferences preferences(_file);
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a new value", [&] { preferences.SetString("ACCOUNT", "bound"); }},
        {"a deletion", [&] { preferences.Delete("b"); }},
        {"a held key",
         [&] {
             preferences.Hold("a");
             preferences.SetInt("a", 5);
             preferences.SetInt("c", 3);
         }},
        {"its release", [&] { preferences.Release("a"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        preferences.Flush();
        EXPECT_EQ(InBackup(), OnDisk()) << name;
    }
    EXPECT_EQ(OnDisk(), nlohmann::json({{"ACCOUNT", "bound"}, {"a", 5}, {"c", 3}}));
}

TEST_F(PreferencesTest, ReadTheOldStateOrTheNewWhicheverWriteFailsOrIsTheLastBeforeAKill)
{
    const PersistedState older{{"a", "1"}};
    struct Change {
        std::string Name;
        std::function<void(Preferences&)> Make;
    };
    const std::vector<Change> changes{
        {"a new value", [](Preferences& preferences) { preferences.SetInt("c", 3); }},
        {"a deletion", [](Preferences& preferences) { preferences.Delete("b"); }},
        {"a release",
         [this](Preferences& preferences) {
             preferences.Hold("b");
             preferences.SetInt("b", 5);
             preferences.Flush();
             _workers.WaitUntilIdle();
             preferences.Release("b");
         }},
    };
    std::optional<Preferences> preferences;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Name);
        const StateChange state{.Begin =
                                    [&] {
                                        preferences.reset();
                                        WriteTwice();
                                        preferences.emplace(_file);
                                    },
                                .Make =
                                    [&] {
                                        change.Make(*preferences);
                                        preferences->Flush();
                                        _workers.WaitUntilIdle();
                                    },
                                .Close = [&] { preferences.reset(); },
                                .NextStart = [this] { return NextStart(); }};
        ExpectEveryWriteFaultToKeepTheChangeWhole(state);

        // And when the file is then damaged, the backup holds a state that the player had, and never one from before
        // the change that the file holds.
        state.Begin();
        state.Close();
        const PersistedState before = state.NextStart();
        const PersistedState after = state.Result();
        ForEachWriteFault([&](const WriteFault& fault) {
            state.Begin();
            int reached = 0;
            {
                const Files::FaultInjector faults(fault.Point, fault.Fault);
                state.Make();
                state.Close();
                reached = faults.Reached();
            }
            const PersistedState found = state.NextStart();
            CutInHalf();
            const PersistedState fallback = state.NextStart();
            EXPECT_THAT((std::vector{older, before, after}), testing::Contains(fallback)) << fault.Name();
            if (found == after) {
                EXPECT_EQ(fallback, after) << fault.Name();
            }
            return reached;
        });
    }
}

TEST_F(PreferencesTest, AreWholeInTheFileOrInTheBackupWheneverTheWriterIsKilled)
{
    const std::array<std::string, 2> texts{std::string(100'000, 'a'), std::string(60'000, 'b')};
    Preferences(_file).SetString("one", texts[0]);
    Preferences(_file).SetString("two", texts[1]);
    const auto read = [this] {
        const Preferences preferences(_file);
        return std::pair(preferences.FindString("one"), preferences.FindString("two"));
    };
    using State = std::pair<std::optional<std::string>, std::optional<std::string>>;
    const std::array<State, 2> states{State{texts[0], std::nullopt}, State{texts[0], texts[1]}};
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Each start writes once at exit, in turn a deletion and a new value.
        for (int i = 0; writer == 0; ++i) {
            Preferences preferences(_file);
            if (i % 2 == 0) {
                preferences.DeleteAll();
                preferences.SetString("one", texts[0]);
            } else {
                preferences.SetString("two", texts[1]);
            }
        }
        usleep(300 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        Files::RemoveUnfinished(_folder.Path());
        ASSERT_EQ(std::ranges::count(states, read()), 1) << "round " << round;
        CutInHalf();
        ASSERT_EQ(std::ranges::count(states, read()), 1) << "round " << round << ", from the backup";
    }
}

}  // namespace
}  // namespace Velmora::Platform
