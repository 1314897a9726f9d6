/*
 * Plays both sign-in providers with fixed answers. The social network journals a call and posts
 * its callback to the main thread, while Google sign-in is a plug-in class whose answer comes back
 * as a bridge message.
 */
#include "standins/StandInSignIn.h"

#include "core/account/AccountManager.h"
#include "core/bridge/CallBridge.h"
#include "platform/base/Json.h"
#include "platform/tasks/Workers.h"
#include "standins/Journal.h"
#include "standins/StandInAndroid.h"

namespace Velmora {

using namespace Platform;

namespace {

constexpr std::string_view ServiceName = "social";
constexpr char Profile[] = R"({"name":"Player One","picture":{"data":{"url":"https://social.example/player.png"}}})";

}  // namespace

void StandInSocialNetwork::Initialize(std::function<void()> callback)
{
    Journal::Record(ServiceName, "initialize");
    // Set at once, so IsInitialized is already true before the callback runs.
    _isInitialized = true;
    Workers::Get().PostToMain(std::move(callback));
}

void StandInSocialNetwork::LogIn(std::function<void(const std::optional<SocialAccessToken>&)> callback)
{
    Journal::Record(ServiceName, "logIn");
    Workers::Get().PostToMain([callback = std::move(callback)] {
        callback(SocialAccessToken{.UserId = "1001", .Token = "stand-in-social-player"});
    });
}

void StandInSocialNetwork::LogOut()
{
    // No session is kept, so a later LogIn yields the same user again.
    Journal::Record(ServiceName, "logOut");
}

void StandInSocialNetwork::GetFromGraph(const std::string& path, std::function<void(const GraphAnswer&)> callback)
{
    Journal::Record(ServiceName, "graph", Json::array({path}));
    // The path is only journalled: whatever the game asks for, it gets the same profile.
    Workers::Get().PostToMain([callback = std::move(callback)] { callback({.Json = Profile}); });
}

void AddGoogleSignIn(StandInAndroid& android)
{
    // The handler is stored in the very object it refers to, so the reference lasts as long as the
    // handler. InvokeStatic has journalled the call by then, which is why nothing is recorded
    // here.
    android.AddClass(AccountManager::GooglePluginClass, [&android](std::string_view method, const PluginArguments&) {
        if (method == "signIn") {
            android.Send(CallBridge::ObjectName, "GoogleSignInRsp", "stand-in-google-player");
        }
        return PluginValue();
    });
}

}  // namespace Velmora
