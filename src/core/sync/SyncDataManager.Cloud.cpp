// The exchange with the server, for a player who has signed in.
#include "core/sync/SyncDataManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/account/AccountManager.h"
#include "core/network/NetworkManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncSchema.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

namespace {

constexpr std::string_view Endpoint = "accountData/v2";

/// The longest save that a merge may leave: as long as one answer may be, where the game's own documents take a few KB.
constexpr std::size_t MostDocumentBytes = NetworkManager::MostAnswerBytes;

Json WithoutDeviceKeys(const Json& data)
{
    Json shared = Json::object();
    for (const auto& [key, value] : data.items()) {
        if (!SyncSchema::IsDeviceOnly(key)) {
            shared[key] = value;
        }
    }
    return shared;
}

/// What the document holds under a key, or null.
Json EntryOf(const Json& document, const std::string& key)
{
    const auto entry = document.find(key);
    return entry == document.end() ? Json() : *entry;
}

Json EntriesToKeep(const Json& document, const std::vector<std::string>& refused)
{
    Json kept = Json::object();
    for (const auto& [key, value] : document.items()) {
        if (SyncSchema::IsDeviceOnly(key) || std::ranges::find(refused, key) != refused.end()) {
            kept[key] = value;
        }
    }
    return kept;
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
    const Json* payload = answer ? DictionaryExtension::GetDictionary(*answer, "payload") : nullptr;
    if (!payload) {
        return false;
    }
    Json serverData = WithoutDeviceKeys(*payload);
    const std::vector<std::string> refused = SyncSchema::RemoveInvalid(serverData);
    for (const std::string& key : refused) {
        Log::Warning("The account's copy of the progress holds a damaged \"{}\"", key);
    }
    if (std::ranges::find(refused, PrimaryKey) != refused.end()) {
        return false;  // Neither side can tell which of them is further on.
    }

    // What the merge must not take from this device: its own entries, and the values of which the server's copy lacks
    // a sound form. The balances to which it has added what the server may not hold yet are noted as they stand.
    const Json kept = EntriesToKeep(Data(), refused);
    Json balancesBefore = Json::object();
    if (const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT)) {
        for (const auto& [key, amount] : unsent->items()) {
            balancesBefore[key] = EntryOf(Data(), key);
        }
    }

    Json merged = Data();
    const bool isReplaced = IsFurther(serverData, merged);
    Json updates = MergeData(serverData, merged);
    for (const auto& [key, value] : kept.items()) {
        if (isReplaced && !SyncSchema::IsDeviceOnly(key)) {
            updates[key] = value;  // The server's copy is mended with the value that it lacked.
        }
        merged[key] = value;
    }
    // Each copy that the server gives is at most one answer long, but what it adds at each exchange would stay.
    if (JsonUtils::Serialize(merged).size() > MostDocumentBytes) {
        Log::Warning("The account's copy of the progress would make the save longer than any answer");
        return false;
    }
    Data() = std::move(merged);
    AddUnsentBack(serverData, balancesBefore, updates);
    ++_revision;
    _needFetchServerData = false;
    updates = SyncSchema::SharedPartOf(updates);
    _hasLocalChange = !updates.empty();
    if (_hasLocalChange) {
        // The server tells by this key whether the upload is out of date.
        if (!PrimaryKey.empty() && Data().contains(PrimaryKey)) {
            updates[PrimaryKey] = Data()[PrimaryKey];
        }
        UploadServer(updates);
    }
    SaveData();
    return true;
}

void SyncDataManager::AddUnsentBack(const Json& serverData, const Json& balancesBefore, Json& updates)
{
    const Json* held = GetDictionary(SyncUserDataKeys::UNSENT);
    if (!held) {
        return;
    }
    Json sent = Json::object();
    // A copy, as the balances change beside it.
    const Json unsent = *held;
    for (const auto& [key, amount] : unsent.items()) {
        const Json before = EntryOf(balancesBefore, key);
        const Json after = EntryOf(Data(), key);
        const std::optional<int> added = NumberOf<int>(amount);
        if (after != before && added && *added > 0) {
            // A merge changes a balance only to the server's, which lacks the amount.
            Data()[key] = SaturatingAdd(std::max(0, NumberOf<int>(after).value_or(0)), *added);
            updates[key] = Data()[key];
        } else if (!before.is_null() && EntryOf(serverData, key) == before) {
            // The server holds this very balance: an upload of it arrived, and its answer did not.
            sent[key] = amount;
        }
    }
    TakeOffUnsent(sent);
}

void SyncDataManager::AddUnsent(std::string_view balance, int amount)
{
    if (amount <= 0) {
        return;
    }
    Json& unsent = Data()[std::string(SyncUserDataKeys::UNSENT)];
    if (!unsent.is_object()) {
        unsent = Json::object();
    }
    Json& held = unsent[std::string(balance)];
    held = SaturatingAdd(std::max(0, NumberOf<int>(held).value_or(0)), amount);
    NotifyChanged();
}

void SyncDataManager::TakeOffUnsent(const Json& carried)
{
    const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT);
    if (!unsent || carried.empty()) {
        return;
    }
    Json left = Json::object();
    for (const auto& [key, amount] : unsent->items()) {
        const int held = NumberOf<int>(amount).value_or(0);
        const int sent = NumberOf<int>(EntryOf(carried, key)).value_or(0);
        if (held > sent) {
            left[key] = held - sent;
        }
    }
    if (left.empty()) {
        Data().erase(std::string(SyncUserDataKeys::UNSENT));
    } else {
        Data()[std::string(SyncUserDataKeys::UNSENT)] = std::move(left);
    }
    // A change of this device's own, which the server need not be told of.
    ++_revision;
    SaveData();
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
    // An exchange ends within the time-out of its request, once the disk has taken what an upload of money waits for.
    // On a full disk that may be never, and the sign-out gives up on it as on a claim.
    constexpr double MostExchangeWait = 15;
    const auto untilIdle = [this] {
        const double giveUpAt = Platform::Clock::Get().Elapsed() + MostExchangeWait;
        return Until([this, giveUpAt] { return !_isSyncing || Platform::Clock::Get().Elapsed() >= giveUpAt; });
    };

    co_await Managers::Account().UntilStarted();
    for (float waited = 0; IsPayingClaims() && waited < MostClaimWait; waited += ClaimPoll) {
        co_await Seconds(ClaimPoll);
    }
    bool isFailed = IsPayingClaims();
    for (int exchange = 0; !isFailed && exchange < MostExchanges; ++exchange) {
        co_await untilIdle();
        if (_isSyncing || !HasUnsentChanges()) {
            isFailed = _isSyncing;
            break;
        }
        const auto isFetched = std::make_shared<bool>(true);
        if (_needFetchServerData) {
            FetchServerData([isFetched](bool isMerged) { *isFetched = isMerged; });
        } else {
            UploadServer(Data());
        }
        co_await untilIdle();
        isFailed = _isSyncing || !*isFetched || (!_needFetchServerData && _hasLocalChange);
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
    // Until its claim is settled, the money of a claim stays on this device, which may not yet have it on its disk.
    if (IsPayingClaims()) {
        _hasLocalChange = true;
        return;
    }
    Json body = SyncSchema::SharedPartOf(data);
    Json carried = Json::object();
    if (const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT)) {
        for (const auto& [key, amount] : unsent->items()) {
            if (body.contains(key)) {
                carried[key] = amount;
            }
        }
    }
    _isSyncing = true;
    // Money that the server may lack leaves only once it is on the disk here: were a kill to lose it after the server
    // took it, the next merge would add it again.
    if (!carried.empty() && IsDirty()) {
        WhenSaved(Guard([this, account = _accountSerial, revision = _revision, body = std::move(body),
                         carried = std::move(carried)] {
            if (account == _accountSerial && !_isClosing) {
                Post(body, carried, revision);
            }
        }));
    } else {
        Post(std::move(body), std::move(carried), _revision);
    }
}

void SyncDataManager::Post(Json body, Json carried, std::uint64_t revision)
{
    Managers::Network().POST(Endpoint, body,
                             Guard([this, account = _accountSerial, revision,
                                    carried = std::move(carried)](bool, const std::string& response) {
                                 if (account == _accountSerial) {
                                     OnUploaded(revision, carried, response);
                                 }
                             }));
}

void SyncDataManager::OnUploaded(std::uint64_t revision, const Json& carried, const std::string& response)
{
    _isSyncing = false;
    const std::optional<Json> answer = JsonUtils::Parse(response);
    if (!answer) {
        return;
    }
    const int code = DictionaryExtension::GetInt(*answer, "code", RESULT_OK);
    if (code == RESULT_DATA_IS_OLD) {
        _needFetchServerData = true;
    } else if (code == RESULT_OK) {
        if (revision == _revision) {
            _hasLocalChange = false;
        }
        TakeOffUnsent(carried);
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
