// The player's profile, which the social network's kit answers at sign-in, and which the game sends on to its server.
#include "Script/Utils/Global/JsonUtils.h"
#include "core/account/AccountManager.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/support/FuzzGame.h"
#include "platform/base/Json.h"

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(SocialProfile)(std::string_view bytes)
{
    FuzzGame& game = FuzzGame::InPlay();
    game.SetSocialProfile(std::string(bytes));
    game.SetServer([](const Platform::HttpRequest& request) -> std::optional<Platform::HttpResponse> {
        if (request.Url.ends_with("user/register")) {
            return Ok(R"({"id":5,"token":"5_anonymous"})");
        }
        return Platform::HttpResponse{.Error = "offline"};
    });
    Managers::Account().SignInFacebook();
    game.RunFrames(10);

    // The server is offline, so the sign-in ends without an account, and what went to it is a request of the right
    // form.
    Require(!Managers::Account().IsSigningIn() && !Managers::Account().IsSignedIn(), "the sign-in never ended");
    for (const Platform::HttpRequest& request : game.Requests()) {
        if (!request.Url.ends_with("user/bindFacebook")) {
            continue;
        }
        const std::optional<Json> body = JsonUtils::Parse(request.Body);
        Require(body && body->value("name", "") != "" && body->value("avatar", "") != "", "the game sent {}",
                request.Body);
    }
}

}  // namespace Velmora::Fuzz
