// Binding the account to a login of one of the providers.
#include "core/account/AccountManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/network/NetworkManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "engine/input/Lifecycle.h"
#include "platform/base/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/vendor/AndroidBridge.h"

namespace Velmora {

using namespace Platform;

namespace {

void CallGooglePlugin(std::string_view method)
{
    AndroidBridge::Get().CallStatic(AccountManager::GooglePluginClass, method, {CurrentActivity()});
}

std::string PictureUrlOf(const Json& profile)
{
    const Json* picture = DictionaryExtension::GetDictionary(profile, "picture");
    const Json* data = picture ? DictionaryExtension::GetDictionary(*picture, "data") : nullptr;
    return data ? DictionaryExtension::GetString(*data, "url").value_or("") : "";
}

}  // namespace

void AccountManager::OnCreate()
{
    Lifecycle::Get().FocusChanged.Connect(this, &AccountManager::OnFocusChanged);
}

void AccountManager::PrepareSignIn(std::function<void()> completion)
{
    if (std::exchange(_isSigningIn, true)) {
        return;
    }
    SignInAnonymously([this, completion = std::move(completion)](bool isOk) {
        if (isOk) {
            completion();
        } else {
            NotifySignInResult(SignInResult::Fail);
        }
    });
}

void AccountManager::NotifySignInResult(SignInResult result)
{
    _isSigningIn = false;
    OnSignInChanged.Emit(result);
}

void AccountManager::Bind(AccountType type, std::string path, Json body, bool isRetry)
{
    const auto onAnswer = [this, type, path, body, isRetry](bool isOk, const std::string& response) {
        // The server no longer knew the anonymous account, which has given way to a new one: the login binds that.
        if (!isOk && !isRetry && !IsRegistered()) {
            SignInAnonymously([this, type, path, body](bool isRegistered) {
                if (isRegistered) {
                    Bind(type, path, body, true);
                } else {
                    NotifySignInResult(SignInResult::Fail);
                }
            });
            return;
        }
        HandleBindRsp(type, response);
    };
    Managers::Network().POST(path, body, Guard(onAnswer));
}

void AccountManager::HandleBindRsp(AccountType type, const std::string& response)
{
    const std::optional<Json> answer = JsonUtils::Parse(response);
    const Json* user = answer ? DictionaryExtension::GetDictionary(*answer, "user") : nullptr;
    const std::optional<AccountInfo> info = user ? AccountInfo::FromJson(*user) : std::nullopt;
    if (!info) {
        NotifySignInResult(SignInResult::Fail);
        return;
    }

    AccountInfo bound = *info;
    bound.Type = type;
    // Made sure of as a sign-out is, first, while the disk holds the former account alone: a start that fell back on
    // the preferences' backup would find the former account beside the progress of this one, and one that fell back on
    // the save's backup would find the former player's progress under this account, and undo the merge. So the
    // preferences must take a write in both files, and the save's backup must go; from then on until the merge is on
    // the disk, the save is written with a backup in step. Then both files of the preferences must hold this account.
    MakeSureOfTheDisk(Guard([this, bound = std::move(bound)](bool isSure) {
                          if (!isSure) {
                              NotifySignInResult(SignInResult::HeldBack);
                              return;
                          }
                          AccountInfo former = _accountInfo;
                          TakeAccount(bound);
                          SaveAccountInfo();
                          Preferences::Get().WriteThrough(Guard([this, former = std::move(former)](bool isThrough) {
                              if (!isThrough) {
                                  TakeAccount(former);
                                  SaveAccountInfo();
                                  Managers::SyncData().KeepBackup();
                                  NotifySignInResult(SignInResult::HeldBack);
                                  return;
                              }
                              Managers::SyncData().NotifyAccountChanged();
                              Managers::SyncData().SyncWithServer(Guard([this](bool isOk) {
                                  Managers::SyncData().KeepBackupOnceSaved();
                                  NotifySignInResult(isOk ? SignInResult::Success : SignInResult::PartialSuccess);
                              }));
                          }));
                      }),
                      true);
}

void AccountManager::SignOutExternalAccount(AccountType type)
{
    if (type == AccountType::GOOGLE) {
        SignOutGoogle();
    } else if (type == AccountType::FACEBOOK) {
        InitFacebook([] { SocialNetwork::Get().LogOut(); });
    }
}

void AccountManager::SignInGoogle()
{
    PrepareSignIn([] { CallGooglePlugin("signIn"); });
}

void AccountManager::SignOutGoogle()
{
    CallGooglePlugin("signOut");
}

void AccountManager::BindGoogle(const std::string& idToken)
{
    if (idToken.empty()) {
        NotifySignInResult(SignInResult::Fail);
    } else {
        Bind(AccountType::GOOGLE, "user/bindGoogle", {{"idToken", idToken}});
    }
}

void AccountManager::SignInApple()
{
    // This platform has no such provider.
    PrepareSignIn([this] { NotifySignInResult(SignInResult::Fail); });
}

void AccountManager::BindApple(const std::string& appleRsp)
{
    if (const std::optional<Json> body = JsonUtils::Parse(appleRsp)) {
        Bind(AccountType::APPLE, "user/bindApple", *body);
    } else {
        NotifySignInResult(SignInResult::Fail);
    }
}

void AccountManager::SignInFacebook()
{
    PrepareSignIn([this] { InitFacebook(Guard(&AccountManager::LogInToFacebook)); });
}

void AccountManager::InitFacebook(std::function<void()> callback)
{
    if (SocialNetwork::Get().IsInitialized()) {
        callback();
    } else {
        SocialNetwork::Get().Initialize(std::move(callback));
    }
}

void AccountManager::LogInToFacebook()
{
    _isWaitingFacebookResult = true;
    SocialNetwork::Get().LogIn(Guard(&AccountManager::OnFacebookLoginResult));
}

void AccountManager::OnFacebookLoginResult(const std::optional<SocialAccessToken>& token)
{
    _isWaitingFacebookResult = false;
    if (!token) {
        NotifySignInResult(SignInResult::Fail);
        return;
    }
    SocialNetwork::Get().GetFromGraph(
        token->UserId + "?fields=picture.width(72),name",
        Guard([this, token](const GraphAnswer& answer) { BindFacebook(*token, answer); }));
}

void AccountManager::BindFacebook(const SocialAccessToken& token, const GraphAnswer& profileAnswer)
{
    const Json profile = JsonUtils::Parse(profileAnswer.Json).value_or(Json::object());
    const std::string name = DictionaryExtension::GetString(profile, "name").value_or("");
    const std::string avatar = PictureUrlOf(profile);
    if (!profileAnswer.Error.empty() || name.empty() || avatar.empty()) {
        NotifySignInResult(SignInResult::Fail);
        return;
    }
    Bind(AccountType::FACEBOOK, "user/bindFacebook",
         {{"uid", token.UserId}, {"name", name}, {"avatar", avatar}, {"accessToken", token.Token}});
}

void AccountManager::OnFocusChanged(bool hasFocus)
{
    if (hasFocus && _isWaitingFacebookResult) {
        StartRoutine(CancelSignInIfNoResp());
    }
}

Routine AccountManager::CancelSignInIfNoResp()
{
    co_await Seconds(LoginAnswerTimeout);
    if (std::exchange(_isWaitingFacebookResult, false)) {
        NotifySignInResult(SignInResult::Fail);
    }
}

}  // namespace Velmora
