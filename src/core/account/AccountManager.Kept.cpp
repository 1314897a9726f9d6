// The account's record in preferences that a start could not read and kept, given back once a later start can.
#include "core/account/AccountManager.h"

#include "core/player/UserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

using Platform::Preferences;

namespace {

/// The anonymous account that a start registered because the preferences that held the account's record could not be
/// read: its "standIn" id, 0 until the registration is answered, and once the record has come back, the id "for"
/// which it stood in. Progress saved under either id is the same player's.
constexpr std::string_view StandInKey = "keptAccount";

struct StandIn {
    std::int64_t Id = 0;
    std::int64_t For = 0;
};

std::optional<StandIn> ReadStandIn()
{
    const std::optional<std::string> text = Preferences::Get().FindString(StandInKey);
    const std::optional<Json> record = text ? JsonUtils::Parse(*text) : std::nullopt;
    if (!record) {
        return std::nullopt;
    }
    const auto idOf = [&record](std::string_view name) {
        const auto id = record->find(name);
        return id != record->end() && id->is_number_integer() ? NumberOf<std::int64_t>(*id).value_or(0) : 0;
    };
    return StandIn{.Id = idOf("standIn"), .For = idOf("for")};
}

void WriteStandIn(const StandIn& standIn)
{
    Json record{{"standIn", standIn.Id}};
    if (standIn.For != 0) {
        record["for"] = standIn.For;
    }
    Preferences::Get().SetString(StandInKey, JsonUtils::Serialize(record));
}

std::optional<AccountInfo> RecordIn(const Preferences::KeptFile& kept)
{
    if (const auto token = kept.Texts.find(UserDataKeys::ACCOUNT_TOKEN); token != kept.Texts.end()) {
        if (!token->second.empty()) {
            return AccountInfo::FromLegacyToken(token->second);
        }
    }
    const auto record = kept.Texts.find(UserDataKeys::ACCOUNT_INFO);
    return record == kept.Texts.end() ? std::nullopt : AccountInfo::Parse(record->second);
}

}  // namespace

void AccountManager::TakeBackKeptAccount()
{
    Preferences& preferences = Preferences::Get();
    // Preferences that began with nothing lost whatever they held: a sign-out, say, leaves them the rest.
    const bool isLost = preferences.BeganEmpty() && !IsRegistered();
    std::optional<StandIn> standIn = ReadStandIn();
    if (isLost && preferences.HasKept()) {
        // The account that this start registers stands in for the one that a kept file names.
        standIn = StandIn();
        WriteStandIn(*standIn);
    }
    for (const Preferences::KeptFile& kept : preferences.ReadKept()) {
        const std::string name = kept.Path.filename().native();
        const std::optional<AccountInfo> record = RecordIn(kept);
        // Only while the device has nothing but the account that it registered for want of this one, or none: a
        // sign-in or a sign-out that the player made since stands.
        const bool isStandingIn =
            standIn && standIn->For == 0 && _accountInfo.Type == AccountType::ANONYMOUS &&
            (IsRegistered() ? _accountInfo.Id == standIn->Id && standIn->Id != 0 : standIn->Id == 0);
        if (record && isStandingIn && !IsSameAccount(record->Id, _accountInfo.Id)) {
            Log::Info("The account {} comes back from {}", record->Id, name);
            standIn->For = record->Id;
            WriteStandIn(*standIn);
            _accountInfo = *record;
            SaveAccountInfo();
        } else if (record && !IsSameAccount(record->Id, _accountInfo.Id)) {
            Log::Info("{} names the account {}, which this device has left since", name, record->Id);
        }
        preferences.LetGoOfKept(kept.Path);
    }
}

void AccountManager::NoteStandIn()
{
    if (const std::optional<StandIn> standIn = ReadStandIn(); standIn && standIn->Id == 0 && standIn->For == 0) {
        WriteStandIn({.Id = GetUserId()});
    }
}

bool AccountManager::IsSameAccount(std::int64_t one, std::int64_t other) const
{
    if (one == other) {
        return true;
    }
    const std::optional<StandIn> standIn = ReadStandIn();
    return standIn && standIn->For != 0 && standIn->Id != 0 &&
           ((one == standIn->Id && other == standIn->For) || (one == standIn->For && other == standIn->Id));
}

void AccountManager::ForgetStandIn()
{
    Preferences::Get().Delete(StandInKey);
}

}  // namespace Velmora
