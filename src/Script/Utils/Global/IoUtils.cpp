/*
 * Reads and writes files through the platform layer and turns its error codes and empty results
 * into exceptions. Text goes through Decode, which picks the encoding from the leading mark, on
 * both the plain and the stored read. Text, JSON, moves and deletions resolve their path against
 * the data folder first; the digest and the raw bytes use it as given.
 */
#include "Script/Utils/Global/IoUtils.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Velmora::IoUtils {

namespace {

namespace Files = Platform::Files;
using Path = std::filesystem::path;
using namespace std::string_view_literals;

void ThrowIfFailed(std::error_code error, const char* what, const Path& path)
{
    if (error) {
        throw std::filesystem::filesystem_error(what, path, error);
    }
}

template <class T>
T ValueOrThrow(std::optional<T> contents, const Path& path)
{
    // An empty optional carries no reason, so the file is looked up again to choose between
    // missing and unreadable.
    const std::errc reason = Files::Exists(path) ? std::errc::io_error : std::errc::no_such_file_or_directory;
    ThrowIfFailed(contents ? std::error_code() : std::make_error_code(reason), "cannot read", path);
    return *std::move(contents);
}

/// UTF-16 or UTF-32 to UTF-8. Malformed text gives the empty text.
template <class Unit>
std::string Transcode(std::string_view bytes, bool isBigEndian)
{
    // The division rounds down: 5 bytes of UTF-16 give two units, and the odd byte is dropped.
    std::basic_string<Unit> units(bytes.size() / sizeof(Unit), 0);
    for (std::size_t i = 0; i < units.size() * sizeof(Unit); ++i) {
        const std::size_t place = isBigEndian ? sizeof(Unit) - 1 - i % sizeof(Unit) : i % sizeof(Unit);
        // Big-endian 00 41: byte 0 is shifted by 8 and byte 1 by 0, which gives 0x41. The unsigned
        // cast keeps bytes from 0x80 up from turning negative.
        units[i / sizeof(Unit)] |= static_cast<Unit>(Unit{static_cast<std::uint8_t>(bytes[i])} << (8 * place));
    }
    try {
        return Path(units).string();  // The one conversion that the standard library has not deprecated.
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

std::string Decode(std::string_view bytes)
{
    const auto takeMark = [&bytes](std::string_view mark) {
        const bool isMarked = bytes.starts_with(mark);
        bytes.remove_prefix(isMarked ? mark.size() : 0);
        return isMarked;
    };
    // The four-byte marks come first, because FF FE 00 00 also begins with the two-byte mark FF
    // FE. The sv suffix keeps the zero bytes; a plain literal would end at the first one.
    if (const bool isBigEndian = takeMark("\0\0\xFE\xFF"sv); isBigEndian || takeMark("\xFF\xFE\0\0"sv)) {
        return Transcode<char32_t>(bytes, isBigEndian);
    }
    if (const bool isBigEndian = takeMark("\xFE\xFF"); isBigEndian || takeMark("\xFF\xFE")) {
        return Transcode<char16_t>(bytes, isBigEndian);
    }
    takeMark("\xEF\xBB\xBF");
    return std::string(bytes);
}

}  // namespace

Path PersistentDataPathCombine(const Path& path)
{
    return Platform::Folders::Get().Data() / path;
}

std::optional<std::string> ReadTextFile(const Path& path, std::size_t most)
{
    const Path file = PersistentDataPathCombine(path);
    // The limit counts bytes as stored. UTF-16 text can grow when it becomes UTF-8, so the result
    // may be longer.
    const Files::ReadResult read = Files::ReadPatiently(file, most);
    if (read.IsMissing()) {
        return std::nullopt;
    }
    // Checked ahead of the general error below, so that callers can tell an unreadable file from
    // one refused for another cause, such as its size.
    if (read.IsUnreadable()) {
        throw UnreadableFile("cannot read", file, read.Error);
    }
    ThrowIfFailed(read.Error, "cannot read", file);
    return Decode(*read.Contents);
}

bool ReadStoredFile(const Path& path, const std::function<bool(std::string&& text)>& accept,
                    const Files::StoredRead& how)
{
    return Files::ReadStored(
        PersistentDataPathCombine(path), [&accept](std::string&& bytes) { return accept(Decode(bytes)); }, nullptr,
        how);
}

std::string ReadJsonResource(std::string_view path)
{
    const auto resource = Assets::Load<TextAsset>(path);
    return resource ? resource->Text() : throw ContentError(fmt::format("there is no text resource {}", path));
}

void WriteJsonFile(const Path& path, const Json& data)
{
    // The document is turned into text before Write is called, so an exception from dump leaves
    // the file alone.
    ThrowIfFailed(Files::Write(PersistentDataPathCombine(path), data.dump()), "cannot write", path);
}

void MoveFile(const Path& source, const Path& destination)
{
    ThrowIfFailed(Files::Move(PersistentDataPathCombine(source), PersistentDataPathCombine(destination)), "cannot move",
                  source);
}

void DeleteFile(const Path& path)
{
    ThrowIfFailed(Files::Remove(PersistentDataPathCombine(path)), "cannot delete", path);
}

std::string Md5(const Path& path)
{
    return ValueOrThrow(Platform::Digest::Md5OfFile(path), path);
}

std::vector<std::uint8_t> Binary(const Path& path)
{
    return ValueOrThrow(Files::ReadBytes(path), path);
}

}  // namespace Velmora::IoUtils
