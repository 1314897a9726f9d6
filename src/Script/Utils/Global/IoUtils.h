// Text and JSON files in the data folder. The templates need "platform/base/Json.h" where they are used.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"
#include "platform/storage/Files.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

/// A relative path lies in the data folder. Errors of the file system are thrown.
namespace Velmora::IoUtils {

std::filesystem::path PersistentDataPathCombine(const std::filesystem::path& path);

inline constexpr std::size_t AnySize = std::numeric_limits<std::size_t>::max();

/// A file whose bytes could not be had, though a read was tried again: nothing is known of what it holds.
class UnreadableFile : public std::filesystem::filesystem_error {
public:
    using std::filesystem::filesystem_error::filesystem_error;
};

/// As UTF-8, whichever encoding its byte-order mark names. Nothing for a missing file. A read that fails is tried again
/// a few times, and then throws `UnreadableFile`. A file of more than `most` bytes throws another error, as its size
/// shows, before anything is read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t most = AnySize);

/// Reads a file that the game stored, as `Files::ReadStored` does, and hands `accept` its text as `ReadTextFile` gives
/// it. `accept` refuses the text by returning false or throwing, and so sets the file aside. True when it took the
/// text.
bool ReadStoredFile(const std::filesystem::path& path, const std::function<bool(std::string&& text)>& accept,
                    const Platform::Files::StoredRead& how = {});

/// A JSON text that is built into the game, such as "Config/CityConfig".
std::string ReadJsonResource(std::string_view path);

namespace Detail {

/// Goes through `Document` so that the JSON type need not be complete until a template is used.
template <class Document>
Document Parse(std::string_view text)
{
    Document (*const parse)(std::string_view) = JsonUtils::ParseValue;
    return parse(text);
}

}  // namespace Detail

/// Nothing for a missing or empty file. Throws when the text is not JSON, or not a `T`, or longer than `most` bytes.
template <class T, class Document = Json>
std::optional<T> ReadJsonFile(const std::filesystem::path& path, std::size_t most = AnySize)
{
    const std::string text = ReadTextFile(path, most).value_or("");
    const auto document = Detail::Parse<Document>(text.empty() ? "null" : text);
    return document.is_null() ? std::nullopt : std::optional<T>(std::in_place, document.template get<T>());
}

/// Nothing for a missing, empty or unreadable document. The file is left as it is.
template <class T, class Document = Json>
std::optional<T> TryReadJsonFile(const std::filesystem::path& path)
{
    try {
        return ReadJsonFile<T, Document>(path);
    } catch (const JsonUtils::SyntaxError&) {
    } catch (const typename Document::exception&) {
    }
    return std::nullopt;
}

template <class T, class Document = Json>
T ReadJsonFileFromResource(std::string_view path)
{
    return Detail::Parse<Document>(ReadJsonResource(path)).template get<T>();
}

void WriteJsonFile(const std::filesystem::path& path, const Json& data);

/// Replaces the destination in one step, so it survives a move that fails.
void MoveFile(const std::filesystem::path& source, const std::filesystem::path& destination);

/// A missing file is no error.
void DeleteFile(const std::filesystem::path& path);

/// These two take the path as it stands, since they read pictures picked from anywhere.
std::string Md5(const std::filesystem::path& path);
std::vector<std::uint8_t> Binary(const std::filesystem::path& path);

}  // namespace Velmora::IoUtils
