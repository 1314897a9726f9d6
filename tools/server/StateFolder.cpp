/*
 * Maps names below a root to file operations, and turns disk errors into exceptions through Check.
 * The JSON methods build on Read, so a missing file becomes an empty value while an unreadable one
 * throws. Reading and writing back are separate steps, so a caller that does both must keep others
 * out in between.
 */
#include "server/StateFolder.h"

#include "Script/Utils/Global/TextUtils.h"
#include "platform/base/Json.h"
#include "platform/storage/Files.h"

#include <sstream>

namespace Velmora::Server {

namespace Files = Platform::Files;

bool StateFolder::Has(const Path& name) const
{
    return Files::Exists(_root / name);
}

std::optional<std::string> StateFolder::Read(const Path& name) const
{
    std::optional<std::string> contents = Files::ReadText(_root / name);
    // ReadText gives none for a failed read as well, so a file that exists but gave nothing is
    // reported as an error, not taken for missing.
    if (!contents && Has(name)) {
        Check(std::make_error_code(std::errc::io_error), name);
    }
    return contents;
}

void StateFolder::Write(const Path& name, std::string_view contents) const
{
    Check(Files::Write(_root / name, contents), name);
}

void StateFolder::Remove(const Path& name) const
{
    std::filesystem::remove_all(_root / name);
}

Json StateFolder::ReadObject(const Path& name) const
{
    const std::optional<Json> object = JsonUtils::Parse(Read(name).value_or("{}"));
    if (!object) {
        throw std::runtime_error(fmt::format("{} is not a JSON object", (_root / name).native()));
    }
    return *object;
}

void StateFolder::WriteObject(const Path& name, const Json& object) const
{
    constexpr int Indent = 2;
    Write(name, object.dump(Indent) + '\n');
}

std::vector<Json> StateFolder::ReadRecords(const Path& name) const
{
    std::vector<Json> records;
    std::istringstream lines(Read(name).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // A kill may have torn a line.
        if (std::optional<Json> record = JsonUtils::Parse(line)) {
            records.push_back(std::move(*record));
        }
    }
    return records;
}

void StateFolder::AppendRecord(const Path& name, const Json& record) const
{
    // A record must fit on one line, because ReadRecords splits the file at line breaks.
    Check(Files::Append(_root / name, JsonUtils::Serialize(record) + '\n'), name);
}

std::vector<int> StateFolder::Numbers(std::string_view ending) const
{
    std::vector<int> numbers;
    std::error_code isMissing;
    // A missing folder only sets the error code and leaves nothing to iterate, so the result is
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(_root, isMissing)) {
        const std::optional<int> number = TextUtils::ParseInt(entry.path().stem().native());
        // The name is rebuilt from the number and compared, so with ".zip" the entry 12.zip
        // counts, but 012.zip and 12.txt don't.
        if (number && entry.path().filename() == fmt::format("{}{}", *number, ending)) {
            numbers.push_back(*number);
        }
    }
    // Directory order is unspecified, and GameApi takes the last number as the newest release.
    std::ranges::sort(numbers);
    return numbers;
}

void StateFolder::Check(std::error_code error, const Path& name) const
{
    if (error) {
        throw std::system_error(error, _root / name);
    }
}

}  // namespace Velmora::Server
