/*
 * Reads release announcements from JSON and writes them back. Both readers parse the text and hand
 * an object to one shared routine, which fills a release field by field and gives up at the first
 * member of the wrong type. The server's answer differs only in that its release lies one level
 * deeper.
 */
#include "game/levels/OnlinePuzzleRelease.h"

#include "Script/Utils/Global/JsonUtils.h"
#include "Script/Utils/Global/TextUtils.h"
#include "platform/base/Json.h"

#include <fmt/core.h>

namespace Velmora {
namespace {

bool Take(const Json& value, std::string& text)
{
    if (value.is_string()) {
        value.get_to(text);
    }
    return value.is_string();
}

bool Take(const Json& value, std::uint32_t& number)
{
    // Negative numbers and fractions are turned away before the conversion, and the field is
    // written only on success.
    const std::optional<std::uint32_t> whole =
        value.is_number_unsigned() ? NumberOf<std::uint32_t>(value) : std::nullopt;
    if (whole) {
        number = *whole;
    }
    return whole.has_value();
}

std::optional<OnlinePuzzleRelease> ReadRelease(const Json& object)
{
    const auto read = [&](const char* key, auto& field) {
        const auto member = object.find(key);
        // An absent or null member counts as read and leaves the field's default.
        return member == object.end() || member->is_null() || Take(*member, field);
    };
    OnlinePuzzleRelease release;
    // The object test stands first, so that members are looked up only in an object.
    const bool isRead = object.is_object() && read("resource", release.resource) &&
                        read("dataVersion", release.dataVersion) && read("crc", release.crc) &&
                        read("assetFileHash", release.assetFileHash);
    return isRead ? std::optional(release) : std::nullopt;
}

}  // namespace

std::optional<OnlinePuzzleRelease> OnlinePuzzleRelease::FromJson(std::string_view text)
{
    const std::optional<Json> object = JsonUtils::Parse(text);
    return object ? ReadRelease(*object) : std::nullopt;
}

std::string OnlinePuzzleRelease::ToJson() const
{
    // These names must match those in `ReadRelease`, or a saved release would silently read back
    // with defaults.
    return Json{{"resource", resource}, {"dataVersion", dataVersion}, {"crc", crc}, {"assetFileHash", assetFileHash}}
        .dump();
}

std::optional<std::string> OnlinePuzzleRelease::GetHash() const
{
    constexpr std::size_t Digits = 32;
    const std::string hash = TextUtils::ToLower(assetFileHash);
    // Lower-casing comes first, so capital digits pass; a hash of 31 digits, or one with a dash,
    // gives none.
    const bool isHash = hash.size() == Digits && hash.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isHash ? std::optional(hash) : std::nullopt;
}

std::string OnlinePuzzleRelease::ToString() const
{
    return fmt::format("url:{} version:{}", resource, dataVersion);
}

std::optional<OnlinePuzzleReleaseRsp> OnlinePuzzleReleaseRsp::FromJson(std::string_view text)
{
    const std::optional<Json> answer = JsonUtils::Parse(text);
    // A missing package becomes null, which is no object and so gives none; an empty object still
    // gives a release of defaults.
    const auto release = answer ? ReadRelease(answer->value("defaultPackage", Json())) : std::nullopt;
    return release ? std::optional(OnlinePuzzleReleaseRsp{*release}) : std::nullopt;
}

}  // namespace Velmora
