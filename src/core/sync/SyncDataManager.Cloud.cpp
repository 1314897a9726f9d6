// The exchange with the server, for a player who has signed in.
#include "core/sync/SyncDataManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/account/AccountManager.h"
#include "core/network/NetworkManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"

#include <array>

namespace Velmora {

namespace {

constexpr std::string_view Endpoint = "accountData/v2";

/// What this device is in the middle of paying is its own: no other device can finish it.
constexpr std::array DeviceKeys{SyncUserDataKeys::CLAIMS, SyncUserDataKeys::PRIZES};

Json WithoutDeviceKeys(Json data)
{
    for (const std::string_view key : DeviceKeys) {
        data.erase(std::string(key));
    }
    return data;
}

}  // namespace

void SyncDataManager::SyncWithServer(Callback callback)
{
    StartRoutine(Synchronize(callback ? std::move(callback) : [](bool) {}));
}

Routine SyncDataManager::Synchronize(Callback callback)
{
    co_await Managers::Account().UntilStarted();
    if (!Managers::Account().IsSignedIn()) {
        callback(true);
    } else if (_isSyncing) {
        callback(false);
    } else {
        FetchServerData(callback);
        if (!std::exchange(_didScheduleUpdate, true)) {
            StartRoutine(CheckLocalChanges());
        }
    }
}

void SyncDataManager::FetchServerData(Callback callback)
{
    _isSyncing = true;
    Managers::Network().GET(Endpoint,
                            Guard([this, callback, account = _accountSerial](bool, const std::string& response) {
                                const bool isMerged = account == _accountSerial && OnFetched(response);
                                callback(isMerged);
                                if (isMerged) {
                                    OnDataUpdated.Emit();
                                }
                            }));
}

bool SyncDataManager::OnFetched(const std::string& response)
{
    _isSyncing = false;
    const std::optional<Json> answer = JsonUtils::Parse(response);
    const Json* serverData = answer ? DictionaryExtension::GetDictionary(*answer, "payload") : nullptr;
    if (!serverData) {
        return false;
    }

    Json deviceEntries = Json::object();
    for (const std::string_view key : DeviceKeys) {
        if (const Json* entry = GetValue(key)) {
            deviceEntries[std::string(key)] = *entry;
        }
    }
    const bool isReplaced = IsFurther(*serverData, Data());
    Json updates = WithoutDeviceKeys(MergeData(WithoutDeviceKeys(*serverData), Data()));
    Data().update(deviceEntries);
    ++_revision;
    _needFetchServerData = false;
    _hasLocalChange = !updates.empty();
    if (_hasLocalChange) {
        // The server tells by this key whether the upload is out of date.
        if (!PrimaryKey.empty() && Data().contains(PrimaryKey)) {
            updates[PrimaryKey] = Data()[PrimaryKey];
        }
        UploadServer(updates);
    }
    if (isReplaced) {
        OnReplacedByServer.Emit();
    }
    SaveData();
    return true;
}

void SyncDataManager::UploadIfDirty()
{
    if (!Managers::Account().IsSignedIn() || !_hasLocalChange || _isSyncing) {
        return;
    }
    if (_needFetchServerData) {
        SyncWithServer();
    } else {
        UploadServer(Data());
    }
}

void SyncDataManager::UploadAllChanges(Callback callback)
{
    StartRoutine(SendAllChanges(std::move(callback)));
}

Routine SyncDataManager::SendAllChanges(Callback callback)
{
    // A server that holds newer data asks for a merge, after which what it lacks is uploaded; a second such answer
    // means that another device keeps racing this one.
    constexpr int MostExchanges = 3;
    // A bonus code's consume request answers within its time-out. A claim that takes longer has its record stuck on
    // the way to a full disk, and what it paid stays on this device meanwhile.
    constexpr float MostClaimWait = 15;
    constexpr float ClaimPoll = 0.25f;
    const auto isIdle = [this] { return !_isSyncing; };

    co_await Managers::Account().UntilStarted();
    for (float waited = 0; IsPayingClaims() && waited < MostClaimWait; waited += ClaimPoll) {
        co_await Seconds(ClaimPoll);
    }
    bool isFailed = IsPayingClaims();
    for (int exchange = 0; !isFailed && exchange < MostExchanges; ++exchange) {
        co_await Until(isIdle);
        if (!HasUnsentChanges()) {
            break;
        }
        const auto isFetched = std::make_shared<bool>(true);
        if (_needFetchServerData) {
            FetchServerData([isFetched](bool isMerged) { *isFetched = isMerged; });
        } else {
            UploadServer(Data());
        }
        co_await Until(isIdle);
        isFailed = !*isFetched || (!_needFetchServerData && _hasLocalChange);
    }
    callback(!isFailed && !HasUnsentChanges());
}

bool SyncDataManager::HasUnsentChanges() const
{
    return Managers::Account().IsSignedIn() && (_needFetchServerData || _hasLocalChange);
}

bool SyncDataManager::IsPayingClaims() const
{
    const Json* claims = GetDictionary(SyncUserDataKeys::CLAIMS);
    return claims && !claims->empty();
}

void SyncDataManager::UploadServer(const Json& data)
{
    // Until its claim is settled, the money of a claim is this device's alone, so that a copy from the server that
    // replaces the document can be given it back without paying it twice.
    if (IsPayingClaims()) {
        _hasLocalChange = true;
        return;
    }
    _isSyncing = true;
    Managers::Network().POST(
        Endpoint, WithoutDeviceKeys(data),
        Guard([this, account = _accountSerial, revision = _revision](bool, const std::string& response) {
            if (account == _accountSerial) {
                OnUploaded(revision, response);
            }
        }));
}

void SyncDataManager::OnUploaded(std::uint64_t revision, const std::string& response)
{
    _isSyncing = false;
    const std::optional<Json> answer = JsonUtils::Parse(response);
    if (!answer) {
        return;
    }
    const int code = DictionaryExtension::GetInt(*answer, "code", RESULT_OK);
    if (code == RESULT_DATA_IS_OLD) {
        _needFetchServerData = true;
    } else if (code == RESULT_OK && revision == _revision) {
        _hasLocalChange = false;
    }
}

void SyncDataManager::NotifyAccountChanged()
{
    ++_accountSerial;
    _isSyncing = false;
    _needFetchServerData = true;
}

Routine SyncDataManager::CheckLocalChanges()
{
    while (true) {
        co_await Seconds(static_cast<float>(UploadIntervalSeconds));
        UploadIfDirty();
    }
}

}  // namespace Velmora
