// Whole-file reads, and writes that survive a kill or a full disk. Safe on any thread.
#pragma once

#include "platform/base/Bytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

/// Removes a backup, or where it cannot be removed, sets it aside.
[[nodiscard]] std::error_code RemoveBackup(const std::filesystem::path& backup);

/// Adds to the end of a file, creating it if need be. For logs, where a torn last line does no harm.
[[nodiscard]] std::error_code Append(const std::filesystem::path& path, std::string_view contents);

/// Replaces whatever is at `to`.
std::error_code Move(const std::filesystem::path& from, const std::filesystem::path& to);

/// A missing file is no error.
std::error_code Remove(const std::filesystem::path& path);

/// Renames a file that cannot be understood to "<name>.damaged", so that it is neither read again nor overwritten.
/// Where that name cannot be taken, the file is removed, since what matters is that it leaves the way.
std::error_code SetAside(const std::filesystem::path& path);

/// Clears away the temporary files of writes that a kill cut short. Only for a folder that nobody is writing to.
void RemoveUnfinished(const std::filesystem::path& folder);

}  // namespace Velmora::Platform::Files
