// Rewards paid once: the money, and the preference that records why.
#include "core/player/UserDataManager.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

using Platform::Preferences;
using SyncUserDataKeys::CLAIMS;

namespace {

constexpr std::string_view CodeSeparator = ";";

bool IsCodeList(std::string_view record)
{
    return record == UserDataKeys::RedeemedTokens;
}

/// Only these may be written from the save, whatever it holds.
bool IsClaimRecord(std::string_view record)
{
    return IsCodeList(record) || record == UserDataKeys::IsClaimedFollowFBReward ||
           record == UserDataKeys::ClaimedAppUpdateRewardVersion;
}

std::vector<std::string> CodesIn(std::string_view joined)
{
    std::vector<std::string> codes;
    for (const std::string_view code : TextUtils::Split(joined, CodeSeparator)) {
        if (!code.empty()) {
            codes.emplace_back(code);
        }
    }
    return codes;
}

std::string Join(const std::vector<std::string>& codes)
{
    std::string joined;
    for (const std::string& code : codes) {
        joined += (joined.empty() ? "" : std::string(CodeSeparator)) + code;
    }
    return joined;
}

std::string TextOf(const std::variant<int, std::string>& value)
{
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
}

/// Writing a record twice changes nothing.
void Record(std::string_view record, const std::variant<int, std::string>& value)
{
    Preferences& preferences = Preferences::Get();
    if (IsCodeList(record)) {
        const std::string& code = std::get<std::string>(value);
        std::vector<std::string> codes = CodesIn(preferences.GetString(record));
        if (std::ranges::find(codes, code) == codes.end()) {
            codes.push_back(code);
            preferences.SetString(record, Join(codes));
        }
    } else if (std::holds_alternative<int>(value)) {
        preferences.SetInt(record, std::get<int>(value));
    } else {
        preferences.SetString(record, std::get<std::string>(value));
    }
}

/// The claims noted in the save, each code on its own.
std::vector<std::pair<std::string, std::variant<int, std::string>>> NotedClaims()
{
    std::vector<std::pair<std::string, std::variant<int, std::string>>> claims;
    const Json* noted = Managers::SyncData().GetDictionary(CLAIMS);
    if (!noted) {
        return claims;
    }
    for (const auto& item : noted->items()) {
        const std::string& record = item.key();
        const Json& value = item.value();
        if (!IsClaimRecord(record)) {
            Log::Warning("The save notes a claim of \"{}\", which nothing records", record);
        } else if (IsCodeList(record) && value.is_string()) {
            for (std::string& code : CodesIn(value.get<std::string>())) {
                claims.emplace_back(record, std::move(code));
            }
        } else if (value.is_string()) {
            claims.emplace_back(record, value.get<std::string>());
        } else if (const auto number = value.is_number_integer() ? NumberOf<int>(value) : std::nullopt) {
            claims.emplace_back(record, *number);
        }
    }
    return claims;
}

void Note(std::string_view record, const std::variant<int, std::string>& value)
{
    SyncDataManager& save = Managers::SyncData();
    if (!IsCodeList(record)) {
        std::visit([&](const auto& held) { save.SetDictionaryMember(CLAIMS, record, held); }, value);
        return;
    }
    const Json* noted = save.GetDictionaryMember(CLAIMS, record);
    std::vector<std::string> codes = CodesIn(noted && noted->is_string() ? noted->get<std::string>() : "");
    codes.push_back(std::get<std::string>(value));
    save.SetDictionaryMember(CLAIMS, record, Join(codes));
}

}  // namespace

void UserDataManager::Claim(const RewardClaim& claim)
{
    Preferences& preferences = Preferences::Get();
    // The record must not reach the disk before the money: a kill between the two would leave a reward claimed and
    // never paid.
    preferences.HoldWrites();
    if (claim.Coins != 0) {
        RewardCoins(claim.Coins, claim.CoinWay);
    }
    if (claim.Gems != 0) {
        RewardGems(claim.Gems, claim.GemWay);
    }
    Note(claim.Record, claim.Value);
    Record(claim.Record, claim.Value);
    Managers::SyncData().WhenSaved(Guard([this, record = std::string(claim.Record), value = TextOf(claim.Value)] {
        Preferences::Get().ReleaseWrites();
        Preferences::Get().WhenWritten(Guard([this, record, value] { FinishClaim(record, value); }));
    }));
}

void UserDataManager::SetClaimFinisher(std::string_view record, ClaimFinisher finish)
{
    _claimFinishers.insert_or_assign(std::string(record), std::move(finish));
}

Routine UserDataManager::FinishInterruptedClaims()
{
    if (!Managers::SyncData().GetValue(CLAIMS)) {
        co_return;
    }
    const auto claims = NotedClaims();
    // What cannot be finished is dropped, so that the note goes once the rest is settled.
    Managers::SyncData().SetValue(CLAIMS, Json::object());
    for (const auto& [record, value] : claims) {
        Note(record, value);
        Record(record, value);
    }
    Log::Info("Finishing {} claims that the last run left unrecorded", claims.size());
    // Their finishers belong to managers that start later.
    co_await Until(&Managers::IsReady);
    Preferences::Get().WhenWritten(Guard([this, claims] {
        for (const auto& [record, value] : claims) {
            FinishClaim(record, TextOf(value));
        }
        if (claims.empty()) {
            Managers::SyncData().RemoveValue(CLAIMS);
        }
    }));
}

void UserDataManager::FinishClaim(std::string_view record, const std::string& value)
{
    const auto finisher = _claimFinishers.find(record);
    if (finisher == _claimFinishers.end()) {
        SettleClaim(record, value);
        return;
    }
    finisher->second(value, Guard([this, record = std::string(record), value] { SettleClaim(record, value); }));
}

void UserDataManager::SettleClaim(std::string_view record, const std::string& value)
{
    SyncDataManager& save = Managers::SyncData();
    const Json* noted = save.GetDictionaryMember(CLAIMS, record);
    if (!noted) {
        return;  // Forgotten with the document.
    }
    if (IsCodeList(record) && noted->is_string()) {
        std::vector<std::string> codes = CodesIn(noted->get<std::string>());
        if (const auto code = std::ranges::find(codes, value); code != codes.end()) {
            codes.erase(code);
        }
        if (!codes.empty()) {
            save.SetDictionaryMember(CLAIMS, record, Join(codes));
            return;
        }
    }
    save.RemoveDictionaryMember(CLAIMS, record);
    if (const Json* claims = save.GetDictionary(CLAIMS); claims && claims->empty()) {
        save.RemoveValue(CLAIMS);
    }
}

}  // namespace Velmora
