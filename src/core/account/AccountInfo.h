// The server's record of an account, as it is received and stored.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora {

/// The numbers are stored.
enum class AccountType { ANONYMOUS, FACEBOOK, GOOGLE, APPLE };

struct AccountInfo {
    std::int64_t Id = 0;
    /// Empty while no account is registered. A secret: never log it.
    std::string Token;
    std::optional<std::string> Name;
    std::optional<std::string> Avatar;
    AccountType Type = AccountType::ANONYMOUS;
    /// The player has asked for the account to be deleted, and the device has not yet heard the server's word on it,
    /// or has not yet forgotten the account. Only the device's own record says so.
    bool IsBeingDeleted = false;

    /// Matches the members' names whatever their case. None for a record without a token, which is of no use.
    static std::optional<AccountInfo> FromJson(const Json& record);
    static std::optional<AccountInfo> Parse(std::string_view text);
    /// As the device stored it, with what only the device notes.
    static std::optional<AccountInfo> FromStored(std::string_view text);
    /// Early versions stored the token alone. It begins with the id and an underscore.
    static AccountInfo FromLegacyToken(const std::string& token);

    std::string ToJson() const;
};

}  // namespace Velmora
