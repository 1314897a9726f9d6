// Whole-file reads, and writes that survive a kill or a full disk. Safe on any thread.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Velmora::Platform::Files {

bool Exists(const std::filesystem::path& path);
/// Whether what stands at the path is a file that a read could open: a plain file, or a link to one.
bool IsFile(const std::filesystem::path& path);

/// None when the file is missing or cannot be read.
std::optional<Bytes> ReadBytes(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);
/// As `ReadText`, for a file of at most `most` bytes. A larger one is refused as its size shows, before anything is
/// read, with `std::errc::file_too_large`; one that cannot be read, with the reason.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::size_t most, std::error_code& error);

/// What a read found: the whole file, or why there is none.
struct ReadResult {
    std::optional<std::string> Contents;
    std::error_code Error;

    bool IsMissing() const { return !Contents && Error == std::errc::no_such_file_or_directory; }
    /// Longer than was asked, as its size shows before anything is read.
    bool IsTooLarge() const { return !Contents && Error == std::errc::file_too_large; }
    /// Something stands at the path and its bytes could not be had: a failing disk, a process out of descriptors, no
    /// right to it, a directory, a loop of links. Nothing is known of what it holds, so it may read well later.
    bool IsUnreadable() const { return !Contents && !IsMissing() && !IsTooLarge(); }
};

/// Reads a file of at most `most` bytes, and where that fails, tries again a few times over a moment, as a busy disk
/// or a shortage of descriptors may need. A missing file and one that is too large are not tried again.
ReadResult ReadPatiently(const std::filesystem::path& path, std::size_t most = std::numeric_limits<std::size_t>::max());

struct Departure;

/// What `Keep` adds to a file's name, before a number where the name is taken.
inline constexpr std::string_view KeptEnding = ".unreadable";

/// Where `ReadStored` leaves a file that cannot be read.
enum class Unreadable {
    /// Under a name of its own (`Keep`), for a file that the game writes anew at its path.
    Keep,
    /// Where it is, for a later start to read, for a file that nothing writes.
    Leave,
};

/// How `ReadStored` reads a file.
struct StoredRead {
    /// A longer file is damaged, as its size shows before anything is read.
    std::size_t Most = std::numeric_limits<std::size_t>::max();
    Unreadable IfUnreadable = Unreadable::Keep;
};

/// Reads, patiently, a file that the game wrote, and hands its bytes to `accept`, which takes them if they are sound,
/// and refuses them by returning false, or by throwing an exception that says why. A file that it refuses, or that is
/// longer than it may be, is set aside, one that cannot be read is kept or left, and the log says which in one line.
/// True when it took them; otherwise `fate`, when given, tells what became of a file that was there.
bool ReadStored(const std::filesystem::path& path, const std::function<bool(std::string&& contents)>& accept,
                Departure* fate = nullptr, const StoredRead& how = {});

/// The files that `Keep` made of the file at `path` and that are still there, in the order in which their names are
/// taken: "<name>.unreadable", then "<name>.unreadable-2" onwards. What a read could not open, as a directory, is left
/// out.
std::vector<std::filesystem::path> KeptOf(const std::filesystem::path& path);

/// Reads, patiently, a file that `Keep` kept. One that still cannot be read stays as it is, for a later try, and the
/// log says so; none then, and none when it is gone.
std::optional<std::string> ReadKept(const std::filesystem::path& kept);

/// Sets aside a file whose bytes were read and refused, and says so in the log.
void SetAsideDamaged(const std::filesystem::path& path);

// The operations below return what went wrong, so a true result is a failure.

/// Replaces the file at one stroke: a reader, or the next start, finds either the old contents or the new. Missing
/// folders are created. Only its owner may read the file.
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, std::string_view contents);
[[nodiscard]] std::error_code Write(const std::filesystem::path& path, ByteView contents);

/// What a write of a file and its backup did to each. A backup is a second copy, so one that cannot be made holds back
/// neither its file nor what waits for the file. Whatever stands at a backup's path and cannot be replaced, a
/// directory say, is set aside first; only where even that fails does the file go without.
struct BackedUp {
    std::error_code Error;
    std::error_code BackupError;

    /// The file's, which is what counts.
    explicit operator bool() const { return static_cast<bool>(Error); }
};

/// Like `Write`, and the former file becomes `backup`, but only once the new contents are safely on the disk. Only its
/// owner may read the backup either.
[[nodiscard]] BackedUp WriteWithBackup(const std::filesystem::path& path, std::string_view contents,
                                       const std::filesystem::path& backup);

/// Writes the same contents to the backup and then to the file, so that the backup never lags behind it. When the
/// disk refuses the contents, neither is touched.
[[nodiscard]] BackedUp WriteWithBackupInStep(const std::filesystem::path& path, std::string_view contents,
                                             const std::filesystem::path& backup);

/// Removes a backup, or where it cannot be removed, sets it aside. The log says so when it had to.
[[nodiscard]] std::error_code RemoveBackup(const std::filesystem::path& backup);

/// Adds to the end of a file, creating it if need be. For logs, where a torn last line does no harm. Unlike the writes
/// above, it follows a link at the path, since a log goes wherever its setting points.
[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view contents);

/// Replaces whatever is at `to`.
std::error_code Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// A missing file is no error.
std::error_code Remove(const std::filesystem::path& path);

/// What became of a file that had to leave its path.
struct Departure {
    enum class Fate { Stays, SetAside, Kept, Removed };

    Fate Done = Fate::Stays;
    /// Its new name, when it has one.
    std::filesystem::path To;
    /// Why it has no new name.
    std::error_code Error;

    /// Whether the path is free of it: set aside, kept under a name of its own, or removed.
    bool HasLeft() const { return Done != Fate::Stays; }
    /// For a log line that names the file first: "has been set aside as sync_data.damaged", and the like.
    std::string Told() const;
};

/// Renames a file that cannot be understood to "<name>.damaged", so that it is neither read again nor overwritten.
/// Where that name cannot be taken, the file is removed, since what matters is that it leaves the way.
Departure SetAside(const std::filesystem::path& path);

/// Renames a file that could not be read to a name of its own, "<name>.unreadable", or where that is taken, the first
/// free one of "<name>.unreadable-2" onwards, never over another file. Nothing is known of what it holds, so only its
/// reader may remove it, once a later start has read it (`KeptOf`, `ReadKept`) and what it holds is safe elsewhere.
/// Where it cannot be renamed, it stays, and until a later try renames it, no change that these operations make
/// replaces it, removes it, or makes it a backup; they fail instead, unless it has since been read, or something else
/// stands in its place.
Departure Keep(const std::filesystem::path& path);

/// Clears away the temporary files of writes that a kill cut short. Only for a folder that nobody is writing to.
void RemoveUnfinished(const std::filesystem::path& folder);

}  // namespace Velmora::Platform::Files
