// Rewards paid once: the money, and the preference that records why.
#include "core/player/UserDataManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncDataManager.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"

#include <charconv>

namespace Velmora {

using Platform::Preferences;
using SyncUserDataKeys::CLAIMS;

namespace {

constexpr std::string_view CodeSeparator = ";";

/// What a record stores: a list of the codes claimed, a switch, or a text.
enum class RecordKind { Codes, Flag, Text };

/// Only these may be written from the save, whatever it holds.
std::optional<RecordKind> KindOf(std::string_view record)
{
    if (record == UserDataKeys::RedeemedTokens) {
        return RecordKind::Codes;
    }
    if (record == UserDataKeys::IsClaimedFollowFBReward) {
        return RecordKind::Flag;
    }
    if (record == UserDataKeys::ClaimedAppUpdateRewardVersion) {
        return RecordKind::Text;
    }
    return std::nullopt;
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
    if (KindOf(record) == RecordKind::Codes) {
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

/// A claim as the save notes it.
struct NotedClaim {
    std::string Record;
    std::variant<int, std::string> Value;
    int Coins = 0;
    int Gems = 0;
};

std::optional<std::variant<int, std::string>> ValueOf(RecordKind kind, const std::string& text)
{
    if (kind != RecordKind::Flag) {
        return text;
    }
    int flag = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), flag);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(flag) : std::nullopt;
}

/// The claims noted in the save, each code on its own. A note in the former layout, of the record alone, reads as a
/// claim that paid nothing.
std::vector<NotedClaim> NotedClaims()
{
    std::vector<NotedClaim> claims;
    const Json* noted = Managers::SyncData().GetDictionary(CLAIMS);
    if (!noted) {
        return claims;
    }
    const auto paid = [](const Json& money, std::string_view currency) {
        return std::max(0, DictionaryExtension::GetInt(money, currency, 0));
    };
    for (const auto& item : noted->items()) {
        const std::string& record = item.key();
        const Json& values = item.value();
        const std::optional<RecordKind> kind = KindOf(record);
        if (!kind) {
            Log::Warning("The save notes a claim of \"{}\", which nothing records", record);
        } else if (values.is_object()) {
            for (const auto& [text, money] : values.items()) {
                if (const auto value = ValueOf(*kind, text); value && money.is_object()) {
                    claims.push_back({record, *value, paid(money, "coins"), paid(money, "gems")});
                }
            }
        } else if (*kind == RecordKind::Codes && values.is_string()) {
            for (std::string& code : CodesIn(values.get<std::string>())) {
                claims.push_back({record, std::move(code)});
            }
        } else if (values.is_string()) {
            claims.push_back({record, values.get<std::string>()});
        } else if (const auto number = values.is_number_integer() ? NumberOf<int>(values) : std::nullopt) {
            claims.push_back({record, *number});
        }
    }
    return claims;
}

void Note(const NotedClaim& claim)
{
    SyncDataManager& save = Managers::SyncData();
    const Json* noted = save.GetDictionaryMember(CLAIMS, claim.Record);
    Json values = noted && noted->is_object() ? *noted : Json::object();
    values[TextOf(claim.Value)] = {{"coins", claim.Coins}, {"gems", claim.Gems}};
    save.SetDictionaryMember(CLAIMS, claim.Record, std::move(values));
}

}  // namespace

void UserDataManager::Claim(const RewardClaim& claim)
{
    // The record must not reach the disk before the money: a kill between the two would leave a reward claimed and
    // never paid.
    Preferences::Get().Hold(claim.Record);
    if (claim.Coins != 0) {
        RewardCoins(claim.Coins, claim.CoinWay);
    }
    if (claim.Gems != 0) {
        RewardGems(claim.Gems, claim.GemWay);
    }
    // The record outlives the document, so a copy from the server that replaces it must be given the money too.
    Managers::SyncData().AddUnsent({{SyncUserDataKeys::COINS, claim.Coins}, {SyncUserDataKeys::GEMS, claim.Gems}});
    Note({std::string(claim.Record), claim.Value, claim.Coins, claim.Gems});
    Record(claim.Record, claim.Value);
    Managers::SyncData().WhenSaved(Guard([this, record = std::string(claim.Record), value = TextOf(claim.Value)] {
        Preferences::Get().Release(record);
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
    const std::vector<NotedClaim> claims = NotedClaims();
    // What cannot be finished is dropped, so that the note goes once the rest is settled.
    Managers::SyncData().SetValue(CLAIMS, Json::object());
    for (const NotedClaim& claim : claims) {
        Note(claim);
        Record(claim.Record, claim.Value);
    }
    Log::Info("Finishing {} claims that the last run left unrecorded", claims.size());
    // Their finishers belong to managers that start later.
    co_await Until(&Managers::IsReady);
    Preferences::Get().WhenWritten(Guard([this, claims] {
        for (const NotedClaim& claim : claims) {
            FinishClaim(claim.Record, TextOf(claim.Value));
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
    if (Json values = *noted; values.is_object()) {
        const bool isNoted = values.erase(value) > 0;
        if (!values.empty()) {
            // The record's other claims are still being paid.
            if (isNoted) {
                save.SetDictionaryMember(CLAIMS, record, std::move(values));
            }
            return;
        }
    }
    save.RemoveDictionaryMember(CLAIMS, record);
    if (const Json* claims = save.GetDictionary(CLAIMS); claims && claims->empty()) {
        save.RemoveValue(CLAIMS);
        save.UploadIfDirty();  // What waited for the claims.
    }
}

}  // namespace Velmora
