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
#include "platform/tasks/Workers.h"

#include <algorithm>
#include <random>

namespace Velmora {

using Platform::Workers;

namespace {

constexpr std::string_view Endpoint = "accountData/v2";

/// How many times a merge may find that the document changed while it ran on a worker.
constexpr int MostMergesInBackground = 3;

/// Not from the game's generator: two devices of one account that start from one seed, at one time, as driven runs
/// do, would give their claims one id, and each would take the other's for its own.
std::uint64_t DrawClaimId()
{
    std::random_device chance;
    return (std::uint64_t{chance()} << 32) ^ chance();
}

}  // namespace

void SyncDataManager::SyncWithServer(Callback callback)
{
    StartRoutine(Synchronize(callback ? std::move(callback) : [](bool) {}));
}

Routine SyncDataManager::Synchronize(Callback callback)
{
    co_await Managers::Account().UntilStarted();
    // The account that the start registered, if it did, is the one whose progress the save holds.
    if (AdoptOwner()) {
        ++_revision;
        SaveData();
    }
    if (!Managers::Account().IsSignedIn()) {
        callback(true);
    } else if (_isSyncing || Managers::Account().IsGone()) {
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
                                if (account != _accountSerial) {
                                    callback(false);
                                } else {
                                    MergeInBackground(std::make_shared<const std::string>(response), callback);
                                }
                            }));
}

void SyncDataManager::MergeInBackground(std::shared_ptr<const std::string> answer, Callback callback, int tries)
{
    struct Merge {
        Json Document;
        Json Updates;
        bool IsMerged = false;
    };
    auto merge = std::make_shared<Merge>(Data());
    // A copy of another account than the one whose progress the save holds, as at a sign-in, leaves nothing of the
    // save's progress in place of what it lost.
    const CopyOf whose = Managers::Account().IsSameAccount(OwnerOfSave(), Managers::Account().GetUserId())
                             ? CopyOf::OwnAccount
                             : CopyOf::AnotherAccount;
    const auto run = [merge, answer, merger = static_cast<const SyncMerger&>(*this), balances = _balances, whose] {
        merge->IsMerged = MergeCopy(merger, balances, *answer, whose, merge->Document, merge->Updates);
    };
    const auto land = [this, merge, callback] {
        _isSyncing = false;
        if (merge->IsMerged) {
            TakeMerged(merge->Document, merge->Updates);
        }
        callback(merge->IsMerged);
        if (merge->IsMerged) {
            OnDataUpdated.Emit();
        }
    };
    // A document that changes in every frame would hold the merge back for good, so the last try takes a frame.
    if (tries == MostMergesInBackground) {
        run();
        land();
        return;
    }
    Workers::Get().Run(run,
                       Guard([this, answer, callback, land, tries, account = _accountSerial, revision = _revision] {
                           if (account != _accountSerial) {
                               callback(false);
                           } else if (revision != _revision) {
                               MergeInBackground(answer, callback, tries + 1);
                           } else {
                               land();
                           }
                       }));
}

void SyncDataManager::TakeMerged(Json& document, Json& updates)
{
    Data() = std::move(document);
    SetOwner(Managers::Account().GetUserId());
    ++_revision;
    _needFetchServerData = false;
    _hasLocalChange = !updates.empty();
    if (_hasLocalChange) {
        UploadServer(updates);
    }
    SaveData();
}

void SyncDataManager::RegisterBalance(std::string_view key, int fallback)
{
    _balances.insert_or_assign(std::string(key), fallback);
}

void SyncDataManager::AddUnsent(std::initializer_list<std::pair<std::string_view, int>> amounts)
{
    Json money = Json::object();
    for (const auto& [balance, amount] : amounts) {
        if (amount > 0) {
            money[std::string(balance)] = amount;
        }
    }
    if (!money.empty()) {
        NoteUnsent(std::move(money));
        NotifyChanged();
    }
}

void SyncDataManager::NoteUnsent(Json money)
{
    const std::int64_t id = NewClaimId();
    Json& unsent = Data()[std::string(SyncUserDataKeys::UNSENT)];
    if (!unsent.is_object()) {
        unsent = Json::object();
    }
    unsent[std::to_string(id)] = std::move(money);
    AddClaimId(Data(), id);
}

std::int64_t SyncDataManager::NewClaimId()
{
    const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT);
    const Json* used = GetSetMembers(SyncUserDataKeys::CLAIM_IDS);
    while (true) {
        const auto id = static_cast<std::int64_t>(DrawClaimId() & SyncSchema::LargestClaimId);
        const bool isUsed = (unsent && unsent->contains(std::to_string(id))) ||
                            (used && std::ranges::find(*used, Json(id)) != used->end());
        if (id > 0 && !isUsed) {
            return id;
        }
    }
}

void SyncDataManager::NameUnsentClaims()
{
    const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT);
    if (!unsent) {
        return;
    }
    Json money = Json::object();
    Json claims = Json::object();
    for (const auto& [name, value] : unsent->items()) {
        if (value.is_object()) {
            claims[name] = value;
        } else if (const auto amount = value.is_number_integer() ? NumberOf<int>(value) : std::nullopt) {
            money[name] = *amount;
        }
    }
    if (money.empty()) {
        return;
    }
    Data()[std::string(SyncUserDataKeys::UNSENT)] = std::move(claims);
    NoteUnsent(std::move(money));
    // Saved at once, for an upload may carry the id from now on.
    ++_revision;
    SaveData();
}

std::vector<std::string> SyncDataManager::UnsentIn(const Json& body) const
{
    std::vector<std::string> carried;
    const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT);
    const auto ids = body.find(SyncUserDataKeys::CLAIM_IDS);
    if (!unsent || ids == body.end()) {
        return carried;
    }
    for (const auto& [name, money] : unsent->items()) {
        const std::optional<std::int64_t> id = SyncSchema::ClaimIdOf(name);
        if (id && std::ranges::find(*ids, Json(*id)) != ids->end()) {
            carried.push_back(name);
        }
    }
    return carried;
}

void SyncDataManager::TakeOffUnsent(const std::vector<std::string>& claims)
{
    const Json* unsent = GetDictionary(SyncUserDataKeys::UNSENT);
    if (!unsent || claims.empty()) {
        return;
    }
    Json left = *unsent;
    for (const std::string& claim : claims) {
        left.erase(claim);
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
    if (!Managers::Account().IsSignedIn() || Managers::Account().IsGone() || !_hasLocalChange || _isSyncing) {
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
    // Even with nothing to send, the server must answer once: the account may have been deleted on another device,
    // and then the progress is nowhere but here.
    if (!HasUnsentChanges()) {
        _needFetchServerData = true;
    }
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
    std::vector<std::string> carried = UnsentIn(body);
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

void SyncDataManager::Post(Json body, std::vector<std::string> carried, std::uint64_t revision)
{
    Managers::Network().POST(Endpoint, body,
                             Guard([this, account = _accountSerial, revision,
                                    carried = std::move(carried)](bool, const std::string& response) {
                                 if (account == _accountSerial) {
                                     OnUploaded(revision, carried, response);
                                 }
                             }));
}

void SyncDataManager::OnUploaded(std::uint64_t revision, const std::vector<std::string>& carried,
                                 const std::string& response)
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
    Managers::Account().ForgetStandIn();
    if (Data().empty()) {
        return;
    }
    // The progress stays its account's until a copy of the new one is merged with it, and the disk must say so before
    // the new account's record may reach it: a start that took the progress for the new account's own would keep in
    // the merge what the account's copy lost. Progress that no account holds yet is nobody's.
    if (!Data().contains(SyncUserDataKeys::OWNER)) {
        SetOwner(0);
    }
    ++_revision;
    SaveData();
}

Routine SyncDataManager::CheckLocalChanges()
{
    while (true) {
        co_await Seconds(static_cast<float>(UploadIntervalSeconds));
        UploadIfDirty();
    }
}

}  // namespace Velmora
