// The server's answer to binding a login to the player's account, here after the phone's side has signed in with the
// provider of this platform.
#include "core/account/AccountInfo.h"
#include "core/account/AccountManager.h"
#include "core/bridge/CallBridge.h"
#include "core/player/UserDataKeys.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(BindAnswer)(std::string_view bytes)
{
    constexpr char Anonymous[] = R"({"Id":5,"Token":"5_anonymous","Name":null,"Avatar":null,"Type":0})";
    FuzzGame game;
    FuzzGame::Preferences().SetString(UserDataKeys::ACCOUNT_INFO, Anonymous);
    game.SetServer([&](const Platform::HttpRequest& request) -> std::optional<Platform::HttpResponse> {
        if (request.Url.ends_with("user/bindApple")) {
            return Ok(bytes);
        }
        return Platform::HttpResponse{.Error = "offline"};
    });
    game.Start();
    game.SendFromAndroid(CallBridge::ObjectName, "AppleSignInRsp", R"({"idToken":"apple-id","code":"c"})");
    game.RunFrames(10);

    // Either the account that the answer names, of the provider that was asked, or the former one untouched; and what
    // is kept is what the next start reads.
    const std::optional<AccountInfo> kept =
        AccountInfo::Parse(FuzzGame::Preferences().GetString(UserDataKeys::ACCOUNT_INFO));
    Require(kept.has_value(), "no account is kept");
    if (Managers::Account().IsSignedIn()) {
        Require(kept->Type == AccountType::APPLE && !kept->Token.empty(), "signed in as {}", kept->ToJson());
    } else {
        Require(kept->ToJson() == AccountInfo::Parse(Anonymous)->ToJson(), "the account became {}", kept->ToJson());
    }
    game.Start();
    Require(Managers::Account().GetUserId() == kept->Id, "the next start is another account");
}

}  // namespace Velmora::Fuzz
