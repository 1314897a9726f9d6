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
#include <vector>

namespace Velmora {

using namespace Platform;

namespace {

Routine After(float seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

}  // namespace

void AccountManager::Startup()
{
    LoadAccountInfo();
    TakeBackKeptAccount();
    SignInAnonymously([this, wasRegistered = IsRegistered()](bool isOk) {
        SetStatus(ManagerStatus::Started);
        if (isOk) {
            if (!wasRegistered) {
                NoteStandIn();
            }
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

void AccountManager::SignOut(ChangeCallback callback)
{
    Managers::Analytics().LogEvent("Sign_out_click");
    // Once the data is wiped from the device, the account has only what the server holds.
    Managers::SyncData().UploadAllChanges(Guard([this, callback = std::move(callback)](bool isUploaded) {
        if (!isUploaded) {
            callback(ChangeResult::NotUploaded);
            return;
        }
        MakeSureOfTheDisk(Guard([this, callback](bool isSure) {
            if (!isSure) {
                callback(ChangeResult::DeviceNotCleared);
                return;
            }
            SignOutExternalAccount();
            StartAfresh(callback);
        }));
    }));
}

void AccountManager::DeleteAccount(ChangeCallback callback)
{
    Managers::Analytics().LogEvent("Delete_account_click");
    // What the server deletes cannot come back, so the device makes sure of the disk before it asks.
    MakeSureOfTheDisk(Guard([this, callback = std::move(callback)](bool isSure) {
        if (!isSure) {
            callback(ChangeResult::DeviceNotCleared);
            return;
        }
        SignOutExternalAccount();
        const auto onAnswer = [this, callback](bool isOk, const std::string&) {
            if (!isOk) {
                Managers::SyncData().KeepBackup();
                callback(ChangeResult::Refused);
                return;
            }
            StartAfresh(callback);
        };
        Managers::Network().DELETE("user", Guard(onAnswer));
    }));
}

void AccountManager::MakeSureOfTheDisk(Callback callback)
{
    // The preferences' backup must take the account's departure, or a start that falls back on it would bring the
    // account back beside the progress of the next player; the save's backup must go, or a start that falls back on
    // it would hand the progress to the next account. Until the save is forgotten it is written without one.
    Preferences::Get().WriteThrough(Guard([this, callback = std::move(callback)](bool isThrough) {
        if (!isThrough) {
            callback(false);
            return;
        }
        Managers::SyncData().LetGoOfBackup(callback);
    }));
}

void AccountManager::StartAfresh(ChangeCallback callback)
{
    // The record of the account leaves the disk only after its progress has: a start that found the progress without
    // the account would hand it to a new one.
    static constexpr std::array AccountKeys{UserDataKeys::ACCOUNT_TOKEN, UserDataKeys::ACCOUNT_INFO};
    _accountInfo = {};
    // Each release writes the preferences, so a key that they lack is not held.
    std::vector<std::string_view> held;
    for (const std::string_view key : AccountKeys) {
        if (Preferences::Get().Has(key)) {
            Preferences::Get().Hold(key);
            Preferences::Get().Delete(key);
            held.push_back(key);
        }
    }
    Managers::UserData().ResetAfterSignOut();
    Managers::SyncData().DeleteAll();
    // Not guarded: at exit, the keys must still follow the last save.
    Managers::SyncData().WhenSaved([this, id = Id(), held, callback = std::move(callback)] {
        for (const std::string_view key : held) {
            Preferences::Get().Release(key);
        }
        if (id.IsAlive()) {
            FinishForgetting(callback);
        }
    });
    SignInAnonymously();
}

void AccountManager::FinishForgetting(ChangeCallback callback)
{
    // Until then a start that falls back on the preferences' backup may find the account, so nothing of the next
    // player may be saved.
    constexpr float RetryDelay = 1;
    Preferences::Get().WriteThrough(Guard([this, callback = std::move(callback)](bool isThrough) {
        if (isThrough) {
            callback(ChangeResult::Done);
            return;
        }
        StartRoutine(After(RetryDelay, [this, callback] { FinishForgetting(callback); }));
    }));
}

}  // namespace Velmora
