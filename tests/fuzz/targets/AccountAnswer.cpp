// The account's record: in the server's answer to registering, and as the preferences keep it.
#include "core/account/AccountInfo.h"
#include "fuzz/FuzzTarget.h"

namespace Velmora::Fuzz {
namespace {

void RequireKept(const AccountInfo& info)
{
    Require(!info.Token.empty(), "an account without a token");
    const std::optional<AccountInfo> kept = AccountInfo::Parse(info.ToJson());
    Require(kept && kept->Id == info.Id && kept->Token == info.Token && kept->Name == info.Name &&
                kept->Avatar == info.Avatar && kept->Type == info.Type,
            "the account {} is kept as {}", info.ToJson(), kept ? kept->ToJson() : "nothing");
}

}  // namespace

VELMORA_FUZZ_TARGET(AccountAnswer)(std::string_view bytes)
{
    if (const std::optional<AccountInfo> info = AccountInfo::Parse(bytes)) {
        RequireKept(*info);
    }
    // Early versions kept the token alone.
    AccountInfo::FromLegacyToken(std::string(bytes));
}

}  // namespace Velmora::Fuzz
