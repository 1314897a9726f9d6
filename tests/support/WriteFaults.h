// Runs a change of the player's state once for every write to the disk that it makes, with that write going wrong.
#pragma once

#include "core/sync/SyncSchema.h"
#include "platform/storage/FileFaults.h"
#include "support/JsonFiles.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmora {

struct WriteFault {
    using Kind = Platform::Files::FaultInjector::Fault;

    Kind Fault;
    int Point;

    std::string Name() const { return fmt::format("{} at write {}", Fault == Kind::Stop ? "stop" : "fail", Point); }
};

/// `trial` sets its scene, makes the change while a `FaultInjector` of the fault lives, closes the game with it still
/// living, and returns the write points reached. Each point fails once, as on a full disk, and then stops every write
/// from it on, as a kill does; the first run with no point left ends it.
inline void ForEachWriteFault(const std::function<int(const WriteFault&)>& trial)
{
    for (const WriteFault::Kind fault : {WriteFault::Kind::Fail, WriteFault::Kind::Stop}) {
        for (int point = 0;; ++point) {
            const int reached = trial({fault, point});
            if (point == 0) {
                ASSERT_GT(reached, 0) << "the change writes nothing, so the faults test nothing";
            }
            if (point >= reached) {
                break;
            }
        }
    }
}

/// Sets or clears what `chattr +i` sets: while it is set, nobody, not even root, may change the file, remove it or put
/// another in its place. False where the file system or the user cannot.
inline bool SetImmutable(const std::filesystem::path& path, bool isImmutable)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (file < 0) {
        return false;
    }
    int flags = 0;
    bool isDone = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone) {
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(file);
    return isDone;
}

/// What a careless tool or a failing disk may leave at the path of a file's backup: a directory that holds a file,
/// which no rename replaces and nothing removes at a stroke, and which the game can set aside, unless another such
/// stands where it would go; or a copy of the file that nothing can remove or replace, as an immutable one.
struct BlockedBackup {
    enum class Way { Directory, DirectoryAndItsSetAside, UnremovableCopy };

    /// "sync_data" or "prefs.json".
    std::string File;
    Way Blocked = Way::Directory;

    std::filesystem::path Path(const std::filesystem::path& folder) const { return folder / (File + ".bak"); }

    std::string Name() const
    {
        if (Blocked == Way::UnremovableCopy) {
            return fmt::format("an unremovable copy of {} at {}.bak", File, File);
        }
        return fmt::format("a directory at {}.bak{}", File,
                           Blocked == Way::DirectoryAndItsSetAside ? ", and at its name when set aside" : "");
    }

    /// For a test's name.
    std::string TestName() const
    {
        std::string name = File.substr(0, File.find('.'));
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        constexpr std::array Endings{"BackupBlocked", "BackupAndItsSetAsideBlocked", "BackupUnremovable"};
        return name + Endings[static_cast<std::size_t>(Blocked)];
    }

    /// Whether this machine can make it: an unremovable copy needs a file system and a user that may make one.
    static bool CanBeMade(Way way, const std::filesystem::path& folder)
    {
        if (way != Way::UnremovableCopy) {
            return true;
        }
        const std::filesystem::path trial = folder / "immutable-trial";
        const bool canBeMade = !Platform::Files::Write(trial, "") && SetImmutable(trial, true);
        SetImmutable(trial, false);
        std::filesystem::remove(trial);
        return canBeMade;
    }

    /// In place of whatever stands at the backup's path. An unremovable copy holds what the file holds now.
    void Block(const std::filesystem::path& folder) const
    {
        Clear(folder);
        if (Blocked == Way::UnremovableCopy) {
            std::filesystem::copy_file(folder / File, Path(folder));
            if (!SetImmutable(Path(folder), true)) {
                throw std::runtime_error("the file system lets nobody make a file unremovable");
            }
            return;
        }
        std::filesystem::create_directories(Path(folder) / "inside");
        if (Blocked == Way::DirectoryAndItsSetAside) {
            std::filesystem::create_directories(std::filesystem::path(Path(folder)) += ".damaged/inside");
        }
    }

    friend void PrintTo(const BlockedBackup& blocked, std::ostream* out) { *out << blocked.Name(); }

    /// Leaves the folder without it, and without what the game set aside of it.
    void Clear(const std::filesystem::path& folder) const
    {
        SetImmutable(Path(folder), false);
        for (const std::filesystem::path& path : {Path(folder), Path(folder) += ".damaged"}) {
            std::filesystem::remove_all(path);
        }
    }
};

/// The backups of the save and of the preferences, each blocked by a directory in both ways.
inline const std::vector<BlockedBackup>& BlockedBackups()
{
    using enum BlockedBackup::Way;
    static const std::vector<BlockedBackup> blocked{{"sync_data", Directory},
                                                    {"sync_data", DirectoryAndItsSetAside},
                                                    {"prefs.json", Directory},
                                                    {"prefs.json", DirectoryAndItsSetAside}};
    return blocked;
}

/// The backups of the save and of the preferences, each an unremovable copy of its file.
inline const std::vector<BlockedBackup>& UnremovableBackups()
{
    using enum BlockedBackup::Way;
    static const std::vector<BlockedBackup> unremovable{{"sync_data", UnremovableCopy},
                                                        {"prefs.json", UnremovableCopy}};
    return unremovable;
}

/// Everything that the next start reads, flattened to "file key" and the value's JSON.
using PersistedState = std::map<std::string, std::string>;

/// The save and the preferences as the game loads them, each one's backup standing in for a missing or damaged file.
/// Only the entries whose "file key" begins with one of `kept`, when it names any.
inline PersistedState ReadPersistedState(const std::filesystem::path& folder, std::vector<std::string> kept = {})
{
    const auto isKept = [&kept](const std::string& name) {
        return kept.empty() ||
               std::ranges::any_of(kept, [&name](const std::string& prefix) { return name.starts_with(prefix); });
    };
    const auto read = [&folder](const std::string& name) {
        nlohmann::json document = ReadJsonDocument(folder / name);
        return document.is_object() ? document : ReadJsonDocument(folder / (name + ".bak"));
    };
    PersistedState state;
    for (const auto& [file, document] :
         {std::pair{"sync_data", read("sync_data")}, {"prefs.json", read("prefs.json")}}) {
        if (!document.is_object()) {
            continue;
        }
        for (const auto& [key, value] : document.items()) {
            if (std::string name = fmt::format("{} {}", file, key); isKept(name)) {
                state.emplace(std::move(name), value.dump());
            }
        }
    }
    return state;
}

/// A change of the player's state, and the means to run it in a game of its own.
struct StateChange {
    /// Starts a game afresh, up to the moment before the change.
    std::function<void()> Begin;
    std::function<void()> Make;
    /// Ends the process with the last frame's writes.
    std::function<void()> Close;
    /// Starts again on what the disk holds, and reads what counts.
    std::function<PersistedState()> NextStart;

    PersistedState Result() const
    {
        Begin();
        Make();
        Close();
        return NextStart();
    }
};

/// Makes the change with `fault` in force, and closes the game while it still is; then does `beforeNextStart` to the
/// disk. The write points reached, and what the next start finds.
inline std::pair<int, PersistedState> ResultWith(
    const StateChange& change, const WriteFault& fault, const std::function<void()>& beforeNextStart = [] {})
{
    change.Begin();
    int reached = 0;
    {
        const Platform::Files::FaultInjector faults(fault.Point, fault.Fault);
        change.Make();
        change.Close();
        reached = faults.Reached();
    }
    beforeNextStart();
    return {reached, change.NextStart()};
}

/// What a change does when one of its writes fails: it goes on, or it may be held back whole and tell the player so.
enum class OnAFailedWrite { GoesOn, MayBeHeldBack };

/// Makes the change with each of its writes failing, and then with each stopping all writes, and checks what the next
/// start finds: after a kill, the state from before or after the change or one of `alsoKept`; after an orderly exit,
/// the state after the change, or before it where a change may be held back. Last, the disk is full for the whole
/// change, which the game must play through, and has room again at the exit, which must then write it all.
inline void ExpectEveryWriteFaultToKeepTheChangeWhole(const StateChange& change,
                                                      std::vector<PersistedState> alsoKept = {},
                                                      OnAFailedWrite onAFailedWrite = OnAFailedWrite::GoesOn)
{
    change.Begin();
    change.Close();
    const PersistedState before = change.NextStart();
    const PersistedState after = change.Result();
    ASSERT_NE(before, after) << "the change changes nothing";
    alsoKept.push_back(before);
    alsoKept.push_back(after);
    const auto expectWhole = [&](const PersistedState& found, const std::string& name) {
        if (onAFailedWrite == OnAFailedWrite::MayBeHeldBack && found == before) {
            return;
        }
        EXPECT_EQ(found, after) << name;
    };
    ForEachWriteFault([&](const WriteFault& fault) {
        const auto [reached, found] = ResultWith(change, fault);
        if (fault.Fault == WriteFault::Kind::Stop) {
            EXPECT_THAT(alsoKept, testing::Contains(found)) << fault.Name();
        } else {
            expectWhole(found, fault.Name() + ", and an orderly exit");
        }
        return reached;
    });

    change.Begin();
    {
        const Platform::Files::FaultInjector full(0, WriteFault::Kind::Stop);
        change.Make();
    }
    change.Close();
    expectWhole(change.NextStart(), "a full disk, with room again at the exit");
}

/// As `ExpectEveryWriteFaultToKeepTheChangeWhole`, and then each time again with each of `damages` done to a file
/// before the next start, as a failing disk might: that start, which falls back on the file's backup, finds a state
/// that the player had, and never undoes the change once the undamaged files held it, nor a change held back.
inline void ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(
    const StateChange& change, const std::vector<std::function<void()>>& damages,
    std::vector<PersistedState> alsoKept = {}, OnAFailedWrite onAFailedWrite = OnAFailedWrite::GoesOn)
{
    ExpectEveryWriteFaultToKeepTheChangeWhole(change, alsoKept, onAFailedWrite);
    change.Begin();
    change.Close();
    const PersistedState before = change.NextStart();
    alsoKept.push_back(before);
    const PersistedState after = change.Result();
    alsoKept.push_back(after);
    ForEachWriteFault([&](const WriteFault& fault) {
        const auto [reached, found] = ResultWith(change, fault);
        const bool isHeldBack = fault.Fault == WriteFault::Kind::Fail && found == before;
        for (std::size_t each = 0; each < damages.size(); ++each) {
            const std::string name = fmt::format("{}, and damaged file {}", fault.Name(), each + 1);
            const PersistedState fallback = ResultWith(change, fault, damages[each]).second;
            EXPECT_THAT(alsoKept, testing::Contains(fallback)) << name;
            if (found == after || isHeldBack) {
                EXPECT_EQ(fallback, found) << name;
            }
        }
        return reached;
    });
}

inline void ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(const StateChange& change,
                                                                         const std::function<void()>& damage,
                                                                         std::vector<PersistedState> alsoKept = {})
{
    ExpectEveryWriteFaultAndThenADamagedFileToKeepTheChangeWhole(change, std::vector{damage}, std::move(alsoKept));
}

/// For a change that the disk holds back: whichever of its writes fails or is the last before a kill, and whichever
/// of `damages` is then done to a file, the next start finds the state from before it.
inline void ExpectEveryWriteFaultToLeaveTheStateAsItWas(const StateChange& change,
                                                        const std::vector<std::function<void()>>& damages)
{
    change.Begin();
    change.Close();
    const PersistedState before = change.NextStart();
    ForEachWriteFault([&](const WriteFault& fault) {
        const auto [reached, found] = ResultWith(change, fault);
        EXPECT_EQ(found, before) << fault.Name();
        for (std::size_t each = 0; each < damages.size(); ++each) {
            EXPECT_EQ(ResultWith(change, fault, damages[each]).second, before)
                << fault.Name() << ", and damaged file " << each + 1;
        }
        return reached;
    });
}

/// But for what the save notes of the files that a start kept, which tells only whose they are.
inline PersistedState WithoutKeptNotes(PersistedState state)
{
    state.erase("sync_data kept");
    return state;
}

/// The player's progress, as the save shares it with the account's copy, and the account.
inline PersistedState ProgressAndAccountOf(PersistedState state)
{
    std::erase_if(state, [](const auto& entry) {
        const std::string& name = entry.first;
        return name.starts_with("sync_data ") ? SyncSchema::IsDeviceOnly(std::string_view(name).substr(10))
                                              : name != "prefs.json ACCOUNT";
    });
    return state;
}

/// Whether the save or its backup notes whose is the kept file, under its name or, where the start could not even keep
/// it, under the name of the file that it was.
inline bool IsNoted(const std::filesystem::path& folder, const std::string& kept, const std::string& file)
{
    return std::ranges::any_of(std::array{"sync_data", "sync_data.bak"}, [&](const char* save) {
        const nlohmann::json document = ReadJsonDocument(folder / save);
        const nlohmann::json notes = document.is_object() ? document.value("kept", nlohmann::json()) : nullptr;
        return notes.is_object() && (notes.contains(kept) || notes.contains(file));
    });
}

/// A read of a file at the start that fails once, or every time.
struct ReadFault {
    /// "sync_data", "prefs.json", or the backup of either.
    std::string File;
    bool IsForGood = false;

    std::string Name() const
    {
        return fmt::format("{} that {}", File, IsForGood ? "never reads" : "fails to open once");
    }
    /// The backup of a file, or the file of a backup.
    std::string Partner() const { return File.ends_with(".bak") ? File.substr(0, File.size() - 4) : File + ".bak"; }
};

/// The save, the preferences and their backups, each failing to open once, and for good.
inline const std::vector<ReadFault>& StartReadFaults()
{
    static const std::vector<ReadFault> faults = [] {
        std::vector<ReadFault> all;
        for (const char* file : {"sync_data", "sync_data.bak", "prefs.json", "prefs.json.bak"}) {
            all.push_back({file, false});
            all.push_back({file, true});
        }
        return all;
    }();
    return faults;
}

/// The files of a folder, to be put back as they were.
class FolderCopy {
public:
    explicit FolderCopy(std::filesystem::path folder) : _folder(std::move(folder))
    {
        std::filesystem::copy(_folder, _copy.Path(), Options);
    }

    void Restore() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::copy(_copy.Path(), _folder, Options);
    }

    /// As it was, or none.
    std::optional<std::string> Bytes(const std::string& name) const { return Platform::Files::ReadText(_copy / name); }

private:
    static constexpr auto Options =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;

    std::filesystem::path _folder;
    TempFolder _copy;
};

/// Makes the change, closes the game, and starts it again with each read of `StartReadFaults` failing, with the other
/// file of its pair whole and cut in half, and a directory that holds a file in the way of each file set aside as
/// damaged, so that such a file would be removed. A start whose read fails once finds what it finds without the fault;
/// one whose file never reads finds what it finds without the file, and the file's bytes are kept as
/// "NAME.unreadable". Then each write of that start fails, and stops as at a kill: the bytes are still at the file's
/// path or kept, and the next start, on a sound disk, finds the newest progress and account, which the kept file gives
/// back; or, where the bytes were still at the file's path and whatever stood there was damaged before it, what a
/// start without them finds.
inline void ExpectEveryReadFaultAtTheStartToKeepWhatTheDiskHolds(const StateChange& change,
                                                                 const std::filesystem::path& folder)
{
    using Platform::Files::FaultInjector;
    using Platform::Files::ReadText;

    // What an earlier sweep kept would take the names under which this one looks.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().native().find(".unreadable") != std::string::npos) {
            std::filesystem::remove_all(entry.path());
        }
    }
    change.Begin();
    change.Make();
    change.Close();
    const FolderCopy after(folder);
    int faulted = 0;
    for (const ReadFault& fault : StartReadFaults()) {
        const std::optional<std::string> bytes = after.Bytes(fault.File);
        if (!bytes) {
            continue;  // As after a sign-out, which leaves no save.
        }
        const std::filesystem::path file = folder / fault.File;
        const std::filesystem::path kept = folder / (fault.File + ".unreadable");
        for (const bool isPartnerDamaged : {false, true}) {
            const std::string name =
                fault.Name() + (isPartnerDamaged ? ", beside a damaged " + fault.Partner() : std::string());
            const auto place = [&](bool isFileGone) {
                after.Restore();
                for (const std::string& each : {fault.File, fault.Partner()}) {
                    std::filesystem::create_directories(folder / (each + ".damaged") / "inside");
                }
                const std::optional<std::string> partner = after.Bytes(fault.Partner());
                if (partner && isPartnerDamaged) {
                    ASSERT_FALSE(
                        Platform::Files::Write(folder / fault.Partner(), partner->substr(0, partner->size() / 2)));
                }
                if (isFileGone) {
                    std::filesystem::remove(file);
                }
            };
            place(fault.IsForGood);
            const PersistedState expected = change.NextStart();
            change.Close();

            place(false);
            PersistedState found;
            int failed = 0;
            {
                FaultInjector faults;
                faults.FailReads(file, fault.IsForGood ? FaultInjector::Always : 1);
                found = change.NextStart();
                change.Close();
                failed = faults.FailedReads();
            }
            EXPECT_EQ(WithoutKeptNotes(found), WithoutKeptNotes(expected)) << name;
            faulted += failed;
            const bool isKept = fault.IsForGood && failed > 0;
            EXPECT_EQ(ReadText(kept), isKept ? bytes : std::nullopt) << name;
            if (!isKept) {
                continue;
            }

            place(false);
            const PersistedState unfaulted = change.NextStart();
            change.Close();
            ForEachWriteFault([&](const WriteFault& write) {
                int reached = 0;
                for (const bool isDamagedAfter : {false, true}) {
                    const std::string trial =
                        fmt::format("{}, {}{}", name, write.Name(), isDamagedAfter ? ", and then a damaged file" : "");
                    place(false);
                    {
                        FaultInjector faults(write.Point, write.Fault);
                        faults.FailReads(file);
                        change.NextStart();
                        change.Close();
                        reached = faults.Reached();
                    }
                    EXPECT_THAT((std::vector{ReadText(file), ReadText(kept)}), testing::Contains(bytes)) << trial;
                    // Whatever the start left at the file's path, a failing disk may damage next. A write that
                    // finds the file that could not be read still there keeps it first, as the game would.
                    const std::optional<std::string> left = ReadText(file);
                    if (isDamagedAfter && left) {
                        EXPECT_FALSE(Platform::Files::Write(file, left->substr(0, left->size() / 2)));
                    }
                    const bool isStillKept = ReadText(kept) == bytes;
                    // Which account a kept save's progress belongs to, where the save itself does not say, only the
                    // note of the start that kept it tells; a kill that cut the note short leaves it kept.
                    const bool isAttributed = !fault.File.starts_with("sync_data") || !isStillKept ||
                                              IsNoted(folder, fault.File + ".unreadable", fault.File);
                    const PersistedState next = change.NextStart();
                    change.Close();
                    if ((isStillKept && isAttributed) || (!isStillKept && !isDamagedAfter)) {
                        EXPECT_EQ(ProgressAndAccountOf(next), ProgressAndAccountOf(unfaulted)) << trial;
                    } else {
                        EXPECT_THAT((std::vector{WithoutKeptNotes(expected), WithoutKeptNotes(unfaulted)}),
                                    testing::Contains(WithoutKeptNotes(next)))
                            << trial;
                    }
                }
                return reached;
            });
        }
    }
    EXPECT_GT(faulted, 0) << "no read failed, so the faults tested nothing";
}

}  // namespace Velmora
