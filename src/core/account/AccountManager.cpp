// Registering, storing and giving up the account.
#include "core/account/AccountManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataManager.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "platform/base/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"

#include <array>

namespace Velmora {

using namespace Platform;

void AccountManager::Startup()
{
    LoadAccountInfo();
    SignInAnonymously([this](bool isOk) {
        SetStatus(ManagerStatus::Started);
        if (isOk) {
            Managers::Firebase().SetUserId(std::to_string(GetUserId()));
        }
    });
}

void AccountManager::LoadAccountInfo()
{
    Preferences& preferences = Preferences::Get();
    if (const std::string token = preferences.GetString(UserDataKeys::ACCOUNT_TOKEN); !token.empty()) {
        _accountInfo = AccountInfo::FromLegacyToken(token);
        SaveAccountInfo();
        preferences.Delete(UserDataKeys::ACCOUNT_TOKEN);
    } else {
        _accountInfo = AccountInfo::Parse(preferences.GetString(UserDataKeys::ACCOUNT_INFO)).value_or(AccountInfo());
    }
}

void AccountManager::SaveAccountInfo() const
{
    Preferences::Get().SetString(UserDataKeys::ACCOUNT_INFO, _accountInfo.ToJson());
}

void AccountManager::SignInAnonymously(Callback callback)
{
    const auto report = [this, callback = std::move(callback)] {
        if (callback) {
            callback(IsRegistered());
        }
    };
    if (IsRegistered()) {
        report();
        return;
    }
    const Json device{{"package_name", Product::Identifier},
                      {"country", Device::Region()},
                      {"timezone", TimeUtils::GetTimeZone()},
                      {"model", Device::Model()},
                      {"os", Device::OperatingSystem()}};
    const auto onAnswer = [this, report](bool, const std::string& response) {
        OnRegistered(response);
        report();
    };
    Managers::Network().POST("user/register", device, Guard(onAnswer));
}

void AccountManager::OnRegistered(const std::string& response)
{
    // A slow answer must not replace the account that a later request has brought meanwhile.
    if (const auto info = AccountInfo::Parse(response); info && !IsRegistered()) {
        _accountInfo = *info;
        _accountInfo.Type = AccountType::ANONYMOUS;
        SaveAccountInfo();
    }
}

void AccountManager::SignOut(Callback callback)
{
    Managers::Analytics().LogEvent("Sign_out_click");
    // Once the data is wiped from the device, the account has only what the server holds.
    Managers::SyncData().UploadAllChanges(Guard([this, callback = std::move(callback)](bool isUploaded) {
        if (isUploaded) {
            SignOutExternalAccount();
            StartAfresh();
        }
        callback(isUploaded);
    }));
}

void AccountManager::DeleteAccount(Callback callback)
{
    Managers::Analytics().LogEvent("Delete_account_click");
    SignOutExternalAccount();
    const auto onAnswer = [this, callback = std::move(callback)](bool isOk, const std::string&) {
        if (isOk) {
            StartAfresh();
        }
        callback(isOk);
    };
    Managers::Network().DELETE("user", Guard(onAnswer));
}

void AccountManager::StartAfresh()
{
    // The record of the account leaves the disk only after its progress has: a start that found the progress without
    // the account would hand it to a new one.
    static constexpr std::array AccountKeys{UserDataKeys::ACCOUNT_TOKEN, UserDataKeys::ACCOUNT_INFO};
    _accountInfo = {};
    for (const std::string_view key : AccountKeys) {
        Preferences::Get().Hold(key);
        Preferences::Get().Delete(key);
    }
    Managers::UserData().ResetAfterSignOut();
    Managers::SyncData().DeleteAll();
    Managers::SyncData().WhenSaved([] {
        for (const std::string_view key : AccountKeys) {
            Preferences::Get().Release(key);
        }
    });
    SignInAnonymously();
}

}  // namespace Velmora
