// Registering, storing and giving up the account.
#include "core/account/AccountManager.h"

#include "Script/Utils/Global/TimeUtils.h"
#include "core/account/panels/AccountChange.h"
#include "core/network/NetworkManager.h"
#include "core/player/UserDataManager.h"
#include "core/scenes/Utils.h"
#include "core/services/IAnalytics.h"
#include "core/services/IRemoteConfig.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Device.h"

#include <array>
#include <vector>

namespace Velmora {

using namespace Platform;

namespace {

/// The account's record, and the legacy token that came before it. Both leave the preferences with the account.
constexpr std::array AccountKeys{UserDataKeys::ACCOUNT_TOKEN, UserDataKeys::ACCOUNT_INFO};

/// How often the device tries again to write what a change of the account waits for.
constexpr float RetryDelay = 1;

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
        TakeAccount(AccountInfo::FromLegacyToken(token));
        SaveAccountInfo();
        preferences.Delete(UserDataKeys::ACCOUNT_TOKEN);
    } else {
        TakeAccount(AccountInfo::FromStored(preferences.GetString(UserDataKeys::ACCOUNT_INFO)).value_or(AccountInfo()));
    }
    _isDeletionUnsettled = _accountInfo.IsBeingDeleted;
}

void AccountManager::SaveAccountInfo() const
{
    Preferences::Get().SetString(UserDataKeys::ACCOUNT_INFO, _accountInfo.ToJson());
}

void AccountManager::TakeAccount(AccountInfo info)
{
    _accountInfo = std::move(info);
    _isGone = false;
    _isDeletionUnsettled = false;
    _isDeletionAskedThisRun = false;
}

void AccountManager::SignInAnonymously(Callback callback)
{
    if (IsRegistered()) {
        if (callback) {
            callback(true);
        }
        return;
    }
    // One registration at a time, so that callers who ask at once share one account.
    if (callback) {
        _registrationWaiters.push_back(std::move(callback));
    }
    if (std::exchange(_isRegistering, true)) {
        return;
    }
    const Json device{{"package_name", Product::Identifier},
                      {"country", Device::Region()},
                      {"timezone", TimeUtils::GetTimeZone()},
                      {"model", Device::Model()},
                      {"os", Device::OperatingSystem()}};
    const auto onAnswer = [this](bool, const std::string& response) {
        _isRegistering = false;
        OnRegistered(response);
        for (const Callback& waiter : std::exchange(_registrationWaiters, {})) {
            waiter(IsRegistered());
        }
    };
    Managers::Network().POST("user/register", device, Guard(onAnswer));
}

void AccountManager::OnRegistered(const std::string& response)
{
    // A slow answer must not replace the account that a later request has brought meanwhile.
    if (const auto info = AccountInfo::Parse(response); info && !IsRegistered()) {
        TakeAccount(*info);
        _accountInfo.Type = AccountType::ANONYMOUS;
        SaveAccountInfo();
    }
}

void AccountManager::OnSessionAnswered(const std::string& token, bool isKnown)
{
    if (token != _accountInfo.Token) {
        return;  // Meant for an account that the device has left since.
    }
    if (isKnown) {
        // A deletion that an earlier run asked for never reached the server. One asked for in this run may have reached
        // it after this request did.
        if (_isDeletionUnsettled && !_isDeletionAskedThisRun && !_isChanging) {
            ForgetDeletion();
        }
        return;
    }
    const bool wasGone = std::exchange(_isGone, true);
    if (!wasGone && IsSignedIn()) {
        Log::Warning("The server no longer knows the account that the player is signed in to");
        OnGone.Emit();
    }
    if (_isChanging) {
        return;  // The sign-out or the deletion that runs decides.
    }
    if (_isDeletionUnsettled) {
        StartRoutine(FinishDeletion());
    } else if (!IsSignedIn()) {
        // The server held nothing of an anonymous player, so a new account loses nothing, and lets the player sign in.
        Log::Warning("The server no longer knows this device's anonymous account, so it registers a new one");
        TakeAccount({});
        SignInAnonymously();
    }
}

void AccountManager::SignOut(ChangeCallback callback)
{
    Managers::Analytics().LogEvent("Sign_out_click");
    if (_isGone) {
        LeaveGoneAccount(std::move(callback));
        return;
    }
    _isChanging = true;
    // Once the data is wiped from the device, the account has only what the server holds.
    Managers::SyncData().UploadAllChanges(Guard([this, callback = std::move(callback)](bool isUploaded) {
        if (!isUploaded) {
            EndChange(callback, _isGone ? ChangeResult::Gone : ChangeResult::NotUploaded);
            return;
        }
        MakeSureOfTheDisk(Guard([this, callback](bool isSure) {
            if (!isSure) {
                EndChange(callback, ChangeResult::DeviceNotCleared);
                return;
            }
            StartAfresh(callback, false);
        }));
    }));
}

void AccountManager::LeaveGoneAccount(ChangeCallback callback)
{
    if (_accountInfo.IsBeingDeleted) {
        // The player had asked for it all to be deleted, and the server has done so.
        _isChanging = true;
        StartAfresh(std::move(callback), true);
        return;
    }
    // Nothing can reach the account any more, and nothing of the progress may be lost: it stays, as a new anonymous
    // player's. A start that still found the account would find it gone again, and say so.
    SignOutExternalAccount(_accountInfo.Type);
    TakeAccount({});
    for (const std::string_view key : AccountKeys) {
        Preferences::Get().Delete(key);
    }
    Managers::SyncData().NotifyAccountChanged();
    SignInAnonymously();
    callback(ChangeResult::Done);
}

void AccountManager::DeleteAccount(ChangeCallback callback)
{
    Managers::Analytics().LogEvent("Delete_account_click");
    _isChanging = true;
    // What the server deletes cannot come back, so the device makes sure of the disk before it asks.
    MakeSureOfTheDisk(Guard([this, callback = std::move(callback)](bool isSure) {
        if (!isSure) {
            EndChange(callback, ChangeResult::DeviceNotCleared);
            return;
        }
        // Noted with the account's record in both files before the server hears of it, so that a start after a kill
        // that came once the server had deleted the account finishes the deletion.
        _accountInfo.IsBeingDeleted = true;
        SaveAccountInfo();
        Preferences::Get().WriteThrough(Guard([this, callback](bool isThrough) {
            if (isThrough) {
                AskServerToDelete(callback);
                return;
            }
            ForgetDeletion();
            Managers::SyncData().KeepBackup();
            EndChange(callback, ChangeResult::DeviceNotCleared);
        }));
    }));
}

void AccountManager::AskServerToDelete(ChangeCallback callback)
{
    SignOutExternalAccount(_accountInfo.Type);
    const auto onAnswer = [this, callback = std::move(callback)](bool isOk, const std::string&) {
        // A server that no longer knows the account has deleted it, here or on another device.
        if (isOk || _isGone) {
            StartAfresh(callback, true);
            return;
        }
        // The request may have reached the server all the same, as a lost answer does: the server's next word on the
        // session tells.
        _isDeletionUnsettled = true;
        _isDeletionAskedThisRun = true;
        Managers::SyncData().KeepBackup();
        EndChange(callback, ChangeResult::Refused);
    };
    Managers::Network().DELETE("user", Guard(onAnswer));
}

void AccountManager::ForgetDeletion()
{
    _isDeletionUnsettled = false;
    if (std::exchange(_accountInfo.IsBeingDeleted, false)) {
        SaveAccountInfo();
    }
}

void AccountManager::EndChange(const ChangeCallback& callback, ChangeResult result)
{
    _isChanging = false;
    callback(result);
}

void AccountManager::MakeSureOfTheDisk(Callback callback, bool isProgressKept)
{
    // The preferences' backup must take the account's departure, or a start that falls back on it would bring the
    // account back beside the progress of the next player; the save's backup must go, or a start that falls back on
    // it would hand the progress to the next account. Until the save is forgotten it is written without one.
    Preferences::Get().WriteThrough(Guard([callback = std::move(callback), isProgressKept](bool isThrough) {
        if (!isThrough) {
            callback(false);
            return;
        }
        using enum SyncDataManager::BackupWay;
        Managers::SyncData().LetGoOfBackup(callback, isProgressKept ? InStep : LetGo);
    }));
}

/// What the device gives up when the player leaves the account, for as long as it may have to take it back.
struct AccountManager::Withdrawal {
    ChangeCallback Callback;
    bool IsDeletion = false;
    AccountInfo Account;
    Preferences::Snapshot Stored;
    Json Document;
    /// The keys that stay on the disk as they were until the save has been forgotten.
    std::vector<std::string_view> Held;
    bool AreKeysReleased = false;
    /// It has ended, one way or the other.
    bool IsOver = false;
};

void AccountManager::StartAfresh(ChangeCallback callback, bool isDeletion)
{
    // The record of the account leaves the disk only after its progress has: a start that found the progress without
    // the account would hand it to a new one.
    const auto withdrawal = std::make_shared<Withdrawal>(Withdrawal{.Callback = std::move(callback),
                                                                    .IsDeletion = isDeletion,
                                                                    .Account = _accountInfo,
                                                                    .Stored = Preferences::Get().TakeSnapshot()});
    TakeAccount({});
    // Each release writes the preferences, so a key that they lack is not held.
    for (const std::string_view key : AccountKeys) {
        if (Preferences::Get().Has(key)) {
            Preferences::Get().Hold(key);
            Preferences::Get().Delete(key);
            withdrawal->Held.push_back(key);
        }
    }
    Managers::UserData().ResetAfterSignOut();
    withdrawal->Document = Managers::SyncData().DeleteAll();
    // Not guarded: at exit, the keys must still follow the last save.
    Managers::SyncData().WhenSaved([this, id = Id(), withdrawal] {
        if (withdrawal->IsOver) {
            return;  // Taken back, and released there.
        }
        for (const std::string_view key : withdrawal->Held) {
            Preferences::Get().Release(key);
        }
        withdrawal->AreKeysReleased = true;
        if (id.IsAlive()) {
            FinishForgetting(withdrawal);
        }
    });
    StartRoutine(HoldBackAfter(MostClearingWait, withdrawal));
}

void AccountManager::FinishForgetting(std::shared_ptr<Withdrawal> withdrawal)
{
    // Until then a start that falls back on the preferences' backup may find the account, so nothing of the next
    // player may be saved.
    Preferences::Get().WriteThrough(Guard([this, withdrawal](bool isThrough) {
        if (withdrawal->IsOver) {
            return;
        }
        if (!isThrough) {
            StartRoutine(After(RetryDelay, [this, withdrawal] { FinishForgetting(withdrawal); }));
            return;
        }
        withdrawal->IsOver = true;
        if (!withdrawal->IsDeletion) {
            SignOutExternalAccount(withdrawal->Account.Type);
        }
        SignInAnonymously();
        EndChange(withdrawal->Callback, ChangeResult::Done);
    }));
}

Routine AccountManager::HoldBackAfter(float seconds, std::shared_ptr<Withdrawal> withdrawal)
{
    co_await Seconds(seconds);
    if (!withdrawal->IsOver) {
        HoldBack(withdrawal);
    }
}

void AccountManager::HoldBack(const std::shared_ptr<Withdrawal>& withdrawal)
{
    // The disk will not forget the player, who goes back to the game as before rather than wait for it. The account's
    // record comes first: until both files of the preferences hold it again, the save waits in memory, since a start
    // that found it beside no account would hand it to a new one.
    withdrawal->IsOver = true;
    Log::Warning("The disk does not take the change of the account, which is held back");
    TakeAccount(withdrawal->Account);
    Preferences::Get().Restore(withdrawal->Stored);
    if (!withdrawal->AreKeysReleased) {
        for (const std::string_view key : withdrawal->Held) {
            Preferences::Get().Release(key);
        }
    }
    Managers::SyncData().HoldWrites();
    Managers::SyncData().TakeBack(std::move(withdrawal->Document));
    WriteTakenBack();
    if (withdrawal->IsDeletion) {
        // The server has deleted it, and the next start finishes on the device what this one could not.
        _isGone = true;
        OnGone.Emit();
    }
    EndChange(withdrawal->Callback,
              withdrawal->IsDeletion ? ChangeResult::DeletedNotCleared : ChangeResult::DeviceNotCleared);
}

void AccountManager::WriteTakenBack()
{
    Preferences::Get().WriteThrough(Guard([this](bool isThrough) {
        if (isThrough) {
            Managers::SyncData().ResumeWrites();
        } else {
            StartRoutine(After(RetryDelay, [this] { WriteTakenBack(); }));
        }
    }));
}

Routine AccountManager::FinishDeletion()
{
    _isDeletionUnsettled = false;
    _isChanging = true;
    Log::Info("The account that the player asked to delete is gone, and the device forgets it too");
    // Over the scene that shows the account, as the player's own deletion is, and once the splash has handed over to
    // it, so that the restart is the game's alone.
    constexpr float ScenePoll = 0.25f;
    while (!Managers::IsReady() || Utils::IsInSplashScene()) {
        co_await Seconds(ScenePoll);
    }
    const auto finish = [this](ChangeCallback done) { StartAfresh(std::move(done), true); };
    if (Utils::IsInGameScene() || Utils::IsInCityScene()) {
        AccountChange::RestartGameAfter(finish, AccountChange::Kind::Deletion);
    } else {
        finish([](ChangeResult) {});  // No scene shows the account, so none needs to start afresh.
    }
}

}  // namespace Velmora
