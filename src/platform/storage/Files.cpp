/*
 * Reads whole files and replaces them so that a kill leaves either the old contents or the new.
 * Except in `Append`, contents go to a temporary file in the same folder, are synced, and are then
 * renamed into place by `Move`. `Keep` renames files that could not be read, and `SetAside`
 * damaged ones. A file that `Keep` cannot rename is remembered in `Unmoved`, and `MakeWay` then
 * holds back changes to its path. Changes pass the points of the injector in `s_faults`, which can
 * make them fail.
 */
#include "platform/storage/Files.h"

#include "platform/base/Descriptor.h"
#include "platform/base/Log.h"
#include "platform/storage/FileFaults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmora::Platform::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;
constexpr std::string_view UnfinishedEnding = ".unfinished";

// The injector in force, or null when nothing is to go wrong. Atomic, because any thread may pass
// a point.
std::atomic<FaultInjector*> s_faults = nullptr;

/// Which file stands at a path, a link itself rather than what it leads to: its device and its number.
using Identity = std::pair<std::uint64_t, std::uint64_t>;

std::optional<Identity> IdentityOf(const fs::path& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? std::optional(Identity(status.st_dev, status.st_ino)) : std::nullopt;
}

/// Every change to the disk asks first. True when it must not happen.
bool IsFaulty(std::error_code& error)
{
    if (FaultInjector::Pass() == FaultInjector::Outcome::Go) {
        return false;
    }
    error = FaultInjector::Error();
    return true;
}

template <class Buffer>
std::optional<Buffer> Read(const fs::path& path, std::size_t most, std::error_code& error)
{
    if (const std::error_code injected = FaultInjector::PassRead(path)) {
        error = injected;
        return std::nullopt;
    }
    // Without O_NONBLOCK, a named pipe in the file's place would stall the game.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.Number(), &status) != 0) {
        error = LastSystemError();
        return std::nullopt;
    }
    // Opening a directory or a pipe for reading can succeed, so the kind is checked, and on the
    // open descriptor, where a change of the path no longer matters.
    if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    const auto tooLarge = [&error] {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(status.st_size) > most) {
        return tooLarge();
    }
    // The size is only a hint: the kernel's own files report 0, and a file may grow meanwhile. One byte more than the
    // most tells a file that is too large.
    const std::size_t room = most == std::numeric_limits<std::size_t>::max() ? most : most + 1;
    // One byte beyond the reported size lets the end be seen without growing the buffer: a file of
    // 10 bytes gets 11, the first read fills 10 and the next returns 0. `room` does not add 1 to
    // the largest value, which would wrap to 0.
    Buffer contents(std::min(static_cast<std::size_t>(status.st_size) + 1, room), 0);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), &contents[filled], contents.size() - filled));
        if (count < 0) {
            error = LastSystemError();
            return std::nullopt;
        }
        if (count == 0) {
            contents.resize(filled);
            error.clear();
            return contents;
        }
        filled += static_cast<std::size_t>(count);
        // Checked before the buffer grows, so there is always room for another byte and a read of
        // 0 can only mean the end. With `most` 4 and a reported size of 0, the buffer grows from 1
        // to 2, 4 and 5, and a fifth byte makes the file too large.
        if (filled > most) {
            return tooLarge();
        }
        if (filled == contents.size()) {
            contents.resize(std::min(2 * filled, room));
        }
    }
}

/// The files that could not be read, nor renamed to a name of their own, each as it stood then. Rare, so one list
/// for the process serves.
class Unmoved {
public:
    static Unmoved& Get()
    {
        static Unmoved unmoved;
        return unmoved;
    }

    void Add(const fs::path& path)
    {
        if (const std::optional<Identity> identity = IdentityOf(path)) {
            const std::scoped_lock lock(_mutex);
            Drop(path);
            _files.push_back({path.lexically_normal(), *identity});
            _isEmpty = false;
        }
    }

    void Remove(const fs::path& path)
    {
        // The flag spares the usual case, an empty list, the lock.
        if (_isEmpty) {
            return;
        }
        const std::scoped_lock lock(_mutex);
        Drop(path);
    }

    /// Whether the path still holds the file that could not be read.
    bool Holds(const fs::path& path)
    {
        if (_isEmpty) {
            return false;
        }
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_files, path.lexically_normal(), &File::Path);
        if (found == _files.end()) {
            return false;
        }
        // When the file is gone there is no identity, which also differs from the recorded one.
        // Dropping the entry frees the path for changes again.
        if (IdentityOf(path) != found->Was) {
            _files.erase(found);  // Gone, or replaced by someone else.
            _isEmpty = _files.empty();
            return false;
        }
        return true;
    }

private:
    struct File {
        fs::path Path;
        Identity Was;
    };

    void Drop(const fs::path& path)
    {
        std::erase_if(_files, [normal = path.lexically_normal()](const File& file) { return file.Path == normal; });
        _isEmpty = _files.empty();
    }

    std::mutex _mutex;
    std::vector<File> _files;
    std::atomic<bool> _isEmpty = true;
};

/// Never onto another file, which may be one kept before.
std::error_code RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    // The kernel checks and renames in one step, so no file can appear at `to` in between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // EINVAL is the answer of a file system that does not know the flag. Only then does the
    // separate check below stand in for it.
    if (errno != EINVAL) {
        return LastSystemError();
    }
    // A file system that cannot rename so. The game is the folder's only writer.
    if (IdentityOf(to)) {
        return std::make_error_code(std::errc::file_exists);
    }
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

/// Asked before a change replaces, removes or backs up whatever stands at the path: none when it may. A file that
/// could not be read may read well later, so it is renamed to a name of its own first, and until it can be, the change
/// fails.
std::error_code MakeWay(const fs::path& path)
{
    if (!Unmoved::Get().Holds(path)) {
        return {};
    }
    // `Keep` renames by itself and not through `Move`, which asks here first and would recurse. If
    // it fails, the file stays recorded, and the next change to the path tries again.
    const Departure kept = Keep(path);
    if (kept.HasLeft()) {
        Log::Warning("{}, which could not be read, {}", path.native(), kept.Told());
    }
    return kept.Error;
}

std::error_code WriteAll(const Descriptor& file, std::string_view contents)
{
    // One point covers the whole write, however many calls it takes. A stop leaves a torn file: of
    // 10 bytes, 5 are written.
    if (const FaultInjector::Outcome outcome = FaultInjector::Pass(); outcome != FaultInjector::Outcome::Go) {
        if (outcome == FaultInjector::Outcome::Stop) {
            [[maybe_unused]] const ssize_t torn = write(file.Number(), contents.data(), contents.size() / 2);
        }
        return FaultInjector::Error();
    }
    while (!contents.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), contents.data(), contents.size()));
        if (count < 0) {
            return LastSystemError();
        }
        contents.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

fs::path FolderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

Descriptor OpenForWriting(const fs::path& path, int flags)
{
    if (std::error_code error; IsFaulty(error)) {
        // Callers take the reason from errno, as after a failed open, so the injected one is put
        // there.
        errno = error.value();
        return Descriptor(-1);
    }
    std::error_code ignored;  // Opening the file reports it.
    fs::create_directories(FolderOf(path), ignored);
    return Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, OwnerOnly));
}

std::error_code WriteAndSync(const fs::path& path, std::string_view contents)
{
    // With O_NOFOLLOW, a link standing at the temporary name makes the open fail instead of
    // emptying the file it leads to.
    const Descriptor file = OpenForWriting(path, O_TRUNC | O_NOFOLLOW);
    if (!file) {
        return LastSystemError();
    }
    if (const std::error_code error = WriteAll(file, contents)) {
        return error;
    }
    // The sync must come before the rename in `Move`. Otherwise a power cut could leave the final
    // name on a file whose bytes never reached the disk.
    if (std::error_code error; IsFaulty(error)) {
        return error;
    }
    return fsync(file.Number()) == 0 ? std::error_code() : LastSystemError();
}

/// A new name is durable only once its folder is.
void SyncFolderOf(const fs::path& path)
{
    if (const Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); folder) {
        fsync(folder.Number());
    }
}

fs::path TemporaryBeside(const fs::path& path)
{
    static std::atomic<unsigned> count;
    // For `save` in process 1234 this gives `save.1234-0.unfinished`, then
    // `save.1234-1.unfinished`. Staying in the same folder lets a rename put the file in place,
    // and the ending is what `RemoveUnfinished` looks for.
    return fmt::format("{}.{}-{}{}", path.native(), getpid(), count++, UnfinishedEnding);
}

/// Only the owner may read the file, as one that `Write` made, whoever made it.
std::error_code KeepToOwner(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return LastSystemError();
    }
    if ((status.st_mode & 07777) == OwnerOnly) {
        return {};
    }
    if (std::error_code error; IsFaulty(error)) {
        return error;
    }
    return chmod(path.c_str(), OwnerOnly) == 0 ? std::error_code() : LastSystemError();
}

std::error_code WriteBeside(const fs::path& path, std::string_view contents, fs::path& temporary);

/// Whether what stands at the path is of a kind that a rename cannot replace, as a directory is.
bool IsInTheWay(const fs::path& path)
{
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status);
}

/// Moves `from` to the backup's name. Whatever stands in the way there is set aside once.
std::error_code IntoBackup(const fs::path& from, const fs::path& backup)
{
    std::error_code error = Move(from, backup);
    // The second attempt is made only when something stood in the way and has left; otherwise the
    // first error is returned.
    if (!error || !IsInTheWay(backup)) {
        return error;
    }
    const Departure blocking = SetAside(backup);
    if (blocking.HasLeft()) {
        Log::Warning("{} could not be replaced, and {}", backup.native(), blocking.Told());
        error = Move(from, backup);
    }
    return error;
}

bool IsLink(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

/// Writes what the file holds to the backup, as a file of its own.
std::error_code CopyInto(const fs::path& path, const fs::path& backup)
{
    const ReadResult read = ReadPatiently(path);
    if (!read.Contents) {
        return read.Error;
    }
    fs::path temporary;
    std::error_code error = WriteBeside(backup, *read.Contents, temporary);
    if (!error && (error = IntoBackup(temporary, backup))) {
        Remove(temporary);
    }
    return error;
}

/// Gives the file a second name where the file system can, so that the first is never missing. A second name of a
/// link would be a link too, and one to the backup's own name a loop, so what a link leads to is copied instead.
std::error_code BackUp(const fs::path& path, const fs::path& backup)
{
    if (IsLink(path)) {
        return CopyInto(path, backup);
    }
    // The link gets a temporary name and is then renamed, because link() never replaces an
    // existing file, and the old backup should stay until the new one takes its place.
    const fs::path second = TemporaryBeside(backup);
    if (std::error_code error; IsFaulty(error)) {
        return error;
    }
    if (link(path.c_str(), second.c_str()) != 0) {
        // Without a second name, the file itself moves to the backup, so its own name is missing
        // until the caller moves the new contents there.
        const std::error_code error = IntoBackup(path, backup);
        return error ? error : KeepToOwner(backup);
    }
    // Both names lead to one file, so this narrows the permissions seen under the original name as
    // well.
    std::error_code error = KeepToOwner(second);
    if (!error) {
        error = IntoBackup(second, backup);
    }
    Remove(second);  // Still there when both names already were one file, or the backup failed.
    return error;
}

/// Writes the contents beside the file, to be moved into its place.
std::error_code WriteBeside(const fs::path& path, std::string_view contents, fs::path& temporary)
{
    temporary = TemporaryBeside(path);
    std::error_code error = WriteAndSync(temporary, contents);
    if (error) {
        Remove(temporary);
    }
    return error;
}

/// Moves the written contents into the file's place.
std::error_code Finish(const fs::path& temporary, const fs::path& path)
{
    std::error_code error = Move(temporary, path);
    if (error) {
        Remove(temporary);
    }
    return error;
}

std::error_code Replace(const fs::path& path, std::string_view contents)
{
    // Only a file recorded as unreadable is moved off here. An ordinary one stays until the rename
    // replaces it, so its name is not missing in the meantime.
    if (const std::error_code error = MakeWay(path)) {
        return error;
    }
    fs::path temporary;
    std::error_code error = WriteBeside(path, contents, temporary);
    return error ? error : Finish(temporary, path);
}

}  // namespace

// A new injector takes over from the one before, and the end of either switches the faults off, so
// only one should live at a time.
FaultInjector::FaultInjector(int point, Fault fault) : _point(point), _fault(fault)
{
    s_faults = this;
}

FaultInjector::~FaultInjector()
{
    s_faults = nullptr;
}

FaultInjector::Outcome FaultInjector::Pass()
{
    FaultInjector* const faults = s_faults;
    if (!faults) {
        return Outcome::Go;
    }
    // With point 2, the passes numbered 0 and 1 go ahead. `Fail` spoils only 2, and 3 goes ahead
    // again; `Stop` spoils 2 and, through `_hasStopped`, all that follow.
    const int point = faults->_reached++;
    if (faults->_hasStopped || (point == faults->_point && faults->_fault == Fault::Stop)) {
        faults->_hasStopped = true;
        return Outcome::Stop;
    }
    return point == faults->_point && faults->_fault == Fault::Fail ? Outcome::Fail : Outcome::Go;
}

void FaultInjector::FailReads(const fs::path& file, int times, std::errc reason)
{
    const std::optional<Identity> identity = IdentityOf(file);
    if (!identity) {
        throw std::invalid_argument(file.native() + ": no such file to fail");
    }
    const std::scoped_lock lock(_readsMutex);
    _failingReads.push_back({file.lexically_normal(), *identity, times, reason});
}

int FaultInjector::FailedReads() const
{
    const std::scoped_lock lock(_readsMutex);
    return _failedReads;
}

std::error_code FaultInjector::PassRead(const fs::path& file)
{
    FaultInjector* const faults = s_faults;
    if (!faults) {
        return {};
    }
    const std::scoped_lock lock(faults->_readsMutex);
    const auto found = std::ranges::find(faults->_failingReads, file.lexically_normal(), &FailingReads::File);
    if (found == faults->_failingReads.end() || found->Left == 0 || IdentityOf(file) != found->Identity) {
        return {};
    }
    // `Always` is not counted down. An entry whose count has reached 0 stays in the list without
    // effect.
    found->Left -= found->Left == Always ? 0 : 1;
    ++faults->_failedReads;
    return std::make_error_code(found->Reason);
}

std::string Departure::Told() const
{
    switch (Done) {
    case Fate::SetAside:
        return fmt::format("has been set aside as {}", To.filename().native());
    case Fate::Kept:
        return fmt::format("has been kept as {}", To.filename().native());
    case Fate::Removed:
        return fmt::format("has been removed, since it could not be set aside ({})", Error.message());
    case Fate::Stays:
        break;
    }
    return fmt::format("stays where it is ({})", Error.message());
}

bool Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsFile(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> ReadBytes(const fs::path& path)
{
    std::error_code ignored;
    return Read<Bytes>(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<std::string> ReadText(const fs::path& path)
{
    std::error_code ignored;
    return ReadText(path, std::numeric_limits<std::size_t>::max(), ignored);
}

std::optional<std::string> ReadText(const fs::path& path, std::size_t most, std::error_code& error)
{
    return Read<std::string>(path, most, error);
}

ReadResult ReadPatiently(const fs::path& path, std::size_t most)
{
    constexpr int Tries = 5;
    constexpr std::chrono::milliseconds FirstPause(4);

    ReadResult read;
    // Only an unreadable file is tried again, five times in all, with pauses of 4, 8, 16 and 32
    // ms. That is up to 60 ms of waiting on the calling thread.
    for (int tried = 1;; ++tried) {
        read.Contents = ReadText(path, most, read.Error);
        if (!read.IsUnreadable() || tried == Tries) {
            break;
        }
        std::this_thread::sleep_for(FirstPause * (1 << (tried - 1)));
    }
    if (read.Contents) {
        // The file can be read after all, so changes to its path no longer need to move it away
        // first.
        Unmoved::Get().Remove(path);
    }
    return read;
}

bool ReadStored(const fs::path& path, const std::function<bool(std::string&& contents)>& accept, Departure* fate,
                const StoredRead& how)
{
    // A missing file only yields its error. An unreadable one may still be sound, so it is kept or
    // left, not set aside as damaged. The last branch takes what is too long, what `accept`
    // refused and what it threw on.
    ReadResult read = ReadPatiently(path, how.Most);
    Departure departure;
    if (read.IsMissing()) {
        departure.Error = read.Error;
    } else if (read.IsUnreadable()) {
        const bool isKept = how.IfUnreadable == Unreadable::Keep;
        if (isKept) {
            departure = Keep(path);
        } else {
            departure.Error = read.Error;
        }
        Log::Warning("{} cannot be read ({}), and {}", path.native(), read.Error.message(),
                     isKept ? departure.Told() : "is left for a later start to read");
    } else {
        std::string why = read.IsTooLarge() ? fmt::format("it is longer than {} bytes", how.Most) : "";
        if (read.Contents) {
            try {
                if (accept(*std::move(read.Contents))) {
                    return true;
                }
            } catch (const std::exception& error) {
                why = error.what();
            }
        }
        departure = SetAside(path);
        Log::Warning("{} is damaged, and {}{}", path.native(), departure.Told(), why.empty() ? "" : ": " + why);
    }
    if (fate) {
        *fate = std::move(departure);
    }
    return false;
}

std::vector<fs::path> KeptOf(const fs::path& path)
{
    const std::string name = path.filename().native() + std::string(KeptEnding);
    std::vector<std::pair<int, fs::path>> found;
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(path), error), end; !error && entry != end; entry.increment(error)) {
        const std::string each = entry->path().filename().native();
        if (!each.starts_with(name) || !IsFile(entry->path())) {
            continue;  // A directory, say, holds nothing that a read could open.
        }
        const std::string_view count = std::string_view(each).substr(name.size());
        // The bare ending counts as 1, since `Keep` gives its first file no number, and "-2"
        // counts as 2. Endings such as "-1", "-2x" or a lone "-" are skipped, as `Keep` makes no
        // such names.
        int number = 1;
        if (!count.empty()) {
            const auto [last, failed] = std::from_chars(count.data() + 1, count.data() + count.size(), number);
            if (count.front() != '-' || failed != std::errc() || last != count.data() + count.size() || number < 2) {
                continue;
            }
        }
        found.emplace_back(number, entry->path());
    }
    // Sorting by number puts 10 after 9, where sorting by name would put it before 2.
    std::ranges::sort(found);
    std::vector<fs::path> kept;
    for (auto& [number, each] : found) {
        kept.push_back(std::move(each));
    }
    return kept;
}

std::optional<std::string> ReadKept(const fs::path& kept)
{
    ReadResult read = ReadPatiently(kept);
    if (read.IsUnreadable()) {
        Log::Warning("{} still cannot be read ({}), and stays as it is", kept.native(), read.Error.message());
    }
    return std::move(read.Contents);
}

void SetAsideDamaged(const fs::path& path)
{
    Log::Warning("{} is damaged, and {}", path.native(), SetAside(path).Told());
}

std::error_code Write(const fs::path& path, std::string_view contents)
{
    return Replace(path, contents);
}

std::error_code Write(const fs::path& path, ByteView contents)
{
    return Write(path, AsText(contents));
}

BackedUp WriteWithBackup(const fs::path& path, std::string_view contents, const fs::path& backup)
{
    fs::path temporary;
    // The new contents are written and synced before the old file is backed up or replaced, so a
    // full disk at this step costs neither a readable file nor its backup.
    if (std::error_code error = MakeWay(path); error || (error = WriteBeside(path, contents, temporary))) {
        return {.Error = error};
    }
    BackedUp written;
    // A failed backup does not stop the write; `BackupError` reports it separately. On a first
    // write there is nothing to back up.
    if (Exists(path) && !(written.BackupError = MakeWay(backup))) {
        written.BackupError = BackUp(path, backup);
    }
    written.Error = Finish(temporary, path);
    return written;
}

BackedUp WriteWithBackupInStep(const fs::path& path, std::string_view contents, const fs::path& backup)
{
    fs::path temporary;
    if (const std::error_code error = WriteBeside(backup, contents, temporary)) {
        return {.Error = error};
    }
    // Both files get the new contents, the backup first, so a kill between the two renames leaves
    // the new backup beside the old file. An error here does not hold back the write of the file
    // itself.
    std::error_code backupError = MakeWay(backup);
    if (backupError || (backupError = IntoBackup(temporary, backup))) {
        Remove(temporary);
    }
    return {.Error = Replace(path, contents), .BackupError = backupError};
}

std::error_code RemoveBackup(const fs::path& backup)
{
    std::error_code error = Remove(backup);
    // A folder with something in it cannot be removed. It is renamed out of the way instead, and
    // the call succeeds if that frees the name.
    if (!error || !IsInTheWay(backup)) {
        return error;
    }
    const Departure blocking = SetAside(backup);
    if (blocking.HasLeft()) {
        Log::Warning("{} could not be removed at first, and {}", backup.native(), blocking.Told());
    }
    return blocking.HasLeft() ? std::error_code() : blocking.Error;
}

std::error_code Append(const fs::path& path, std::string_view contents)
{
    if (const std::error_code error = MakeWay(path)) {
        return error;
    }
    // Writes straight into the file, with no temporary and no sync, so a kill may leave only part
    // of the contents at its end. A missing file is created.
    const Descriptor file = OpenForWriting(path, O_APPEND);
    return file ? WriteAll(file, contents) : LastSystemError();
}

std::error_code Move(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if ((error = MakeWay(from)) || (error = MakeWay(to)) || IsFaulty(error)) {
        return error;
    }
    fs::rename(from, to, error);
    if (!error) {
        SyncFolderOf(to);
    }
    return error;
}

std::error_code Remove(const fs::path& path)
{
    std::error_code error;
    if ((error = MakeWay(path)) || IsFaulty(error)) {
        return error;
    }
    // A missing file is no error here, so `BackUp` can remove its temporary name even when a
    // rename has already taken it.
    fs::remove(path, error);
    return error;
}

Departure SetAside(const fs::path& path)
{
    // There is one such name for each path, so a newly damaged file replaces the one set aside
    // before, unlike the numbered names of `Keep`.
    fs::path to = path.native() + ".damaged";
    const std::error_code error = Move(path, to);
    if (!error) {
        return {.Done = Departure::Fate::SetAside, .To = std::move(to)};
    }
    // When the rename fails, the file is removed so that it no longer blocks the path. `Error`
    // still holds the reason the rename failed, which `Told` reports.
    return Remove(path) ? Departure{.Error = error} : Departure{.Done = Departure::Fate::Removed, .Error = error};
}

Departure Keep(const fs::path& path)
{
    constexpr int MostNames = 100;

    std::error_code error;
    if (!IsFaulty(error)) {
        for (int count = 1; count <= MostNames; ++count) {
            fs::path to =
                path.native() + (count == 1 ? std::string(KeptEnding) : fmt::format("{}-{}", KeptEnding, count));
            error = RenameWithoutReplacing(path, to);
            if (!error) {
                SyncFolderOf(to);
                Unmoved::Get().Remove(path);
                return {.Done = Departure::Fate::Kept, .To = std::move(to)};
            }
            // Only a taken name leads on to the next. When all 100 are taken, the error stays
            // file_exists.
            if (error != std::errc::file_exists) {
                break;
            }
        }
    }
    // From here on, `MakeWay` holds back changes to this path until the file can be moved or read,
    // or something else stands there.
    Unmoved::Get().Add(path);
    return {.Error = error};
}

void RemoveUnfinished(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // This also takes a temporary that a write in progress has yet to rename, so it must run
        // before writes to the folder begin. Subfolders are not searched.
        if (entry->path().extension() == UnfinishedEnding) {
            Remove(entry->path());
        }
    }
}

}  // namespace Velmora::Platform::Files
