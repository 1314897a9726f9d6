/*
 * Converts an account between its JSON text and the record in memory. Server answers and stored
 * text share one reader, and only the stored path then looks for the deletion mark. What ToJson
 * writes can be read back by FromStored.
 */
#include "core/account/AccountInfo.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "platform/base/Json.h"

namespace Velmora {
namespace {

constexpr char BeingDeletedKey[] = "Deleting";

}  // namespace

std::optional<AccountInfo> AccountInfo::FromJson(const Json& record)
{
    Json members = Json::object();
    for (const auto& member : record.items()) {
        // Lower-casing lets "Id" and "id" both match; of two keys that differ only in case, the
        // one visited last wins.
        members[TextUtils::ToLower(member.key())] = member.value();
    }

    AccountInfo info;
    // Indexing a missing "id" yields null, which is not an integer, so the id falls back to 0.
    info.Id = members["id"].is_number_integer() ? NumberOf<std::int64_t>(members["id"]).value_or(0) : 0;
    info.Token = DictionaryExtension::GetString(members, "token").value_or("");
    info.Name = DictionaryExtension::GetString(members, "name");
    info.Avatar = DictionaryExtension::GetString(members, "avatar");
    info.Type = static_cast<AccountType>(DictionaryExtension::GetInt(members, "type", 0));
    return info.Token.empty() ? std::nullopt : std::optional(info);
}

std::optional<AccountInfo> AccountInfo::Parse(std::string_view text)
{
    const std::optional<Json> record = JsonUtils::Parse(text);
    return record ? FromJson(*record) : std::nullopt;
}

std::optional<AccountInfo> AccountInfo::FromStored(std::string_view text)
{
    const std::optional<Json> record = JsonUtils::Parse(text);
    std::optional<AccountInfo> info = record ? FromJson(*record) : std::nullopt;
    if (info) {
        const auto flag = record->find(BeingDeletedKey);
        // Read from the record itself under the exact key, since FromJson ignores it: a server's
        // answer cannot set the mark. Only a JSON true counts.
        info->IsBeingDeleted = flag != record->end() && *flag == true;
    }
    return info;
}

AccountInfo AccountInfo::FromLegacyToken(const std::string& token)
{
    const auto pieces = TextUtils::Split(token, "_");
    // "12_ab" gives the id 12, while a token without an underscore gives 0. The token is kept
    // whole, prefix included.
    return {.Id = pieces.size() < 2 ? 0 : TextUtils::ParseInt(pieces[0]).value_or(0), .Token = token};
}

std::string AccountInfo::ToJson() const
{
    // An absent name or avatar is written as null, so both keys are present in the output.
    const auto textOrNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    Json record{
        {"Id", Id}, {"Token", Token}, {"Name", textOrNull(Name)}, {"Avatar", textOrNull(Avatar)}, {"Type", Type}};
    // Only while it holds, so that the record reads as it always has.
    if (IsBeingDeleted) {
        record[BeingDeletedKey] = true;
    }
    return JsonUtils::Serialize(record);
}

}  // namespace Velmora
