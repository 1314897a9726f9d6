// A copy from the server, or a file on a damaged disk, may hold anything; these are the values that the game writes.
#include "core/sync/SyncSchema.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "Script/Utils/Global/TextUtils.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <unordered_set>

namespace Velmora::SyncSchema {

using namespace SyncUserDataKeys;

namespace {

/// The numbers that a key's value, or each of its members, may hold.
struct Range {
    std::int64_t Least;
    std::int64_t Most;

    bool Holds(std::int64_t number) const { return number >= Least && number <= Most; }
};

constexpr Range Counts{0, LargestCount};
constexpr Range Amounts{0, std::numeric_limits<int>::max()};
/// A claim's id, as `SyncDataManager` draws them.
constexpr Range ClaimIds{1, LargestClaimId};

/// A whole number as the game writes it, a plain integer, within a range. A double, a text or a boolean is of another
/// kind, even when it reads as a number.
bool IsPlainIntegerIn(const Json& value, Range range)
{
    if (!value.is_number_integer()) {
        return false;
    }
    const std::optional<std::int64_t> number = NumberOf<std::int64_t>(value);
    return number && range.Holds(*number);
}

/// Building levels as the city writes them: whole numbers joined by commas.
bool IsLevelList(const Json& value)
{
    if (!value.is_string()) {
        return false;
    }
    const std::string& text = value.get_ref<const std::string&>();
    return text.empty() || std::ranges::all_of(TextUtils::Split(text, ","), [](std::string_view piece) {
               const std::optional<int> level = TextUtils::ParseInt(piece);
               return level && *level >= 0;
           });
}

/// The current city and its levels. Each member may be missing, but none may be of another kind.
bool IsBuildingRecord(const Json& value)
{
    if (!value.is_object()) {
        return false;
    }
    const auto isValidMember = [&value](std::string_view name, bool (*check)(const Json&)) {
        const auto member = value.find(std::string(name));
        return member == value.end() || check(*member);
    };
    const auto isCity = [](const Json& city) { return IsPlainIntegerIn(city, Amounts); };
    return isValidMember(BUILDING_CITY, isCity) && isValidMember(BUILDING_LEVELS, IsLevelList) &&
           isValidMember(BUILDING_GEM_LEVELS, IsLevelList);
}

/// How a key's value is checked: whole, or member by member, so that one member that the game could not have written
/// takes no other with it.
enum class Shape {
    Whole,
    /// A list, each of whose members is a number.
    Set,
    /// A dictionary, each of whose values is a number.
    Dictionary,
};

struct Rule {
    std::string_view Key;
    Shape Kind;
    /// Of a number that is the whole value, or of each member.
    Range Numbers{};
    /// In place of `Numbers`, for a whole value that is no number.
    bool (*Check)(const Json&) = nullptr;
    /// What the player owns, which a member that a copy lost must not take from the device.
    bool IsOwned = false;
};

constexpr std::array SharedRules{
    Rule{.Key = LEVEL, .Kind = Shape::Whole, .Numbers = Counts},
    Rule{.Key = COMPLETED_CLASSIC, .Kind = Shape::Whole, .Numbers = Counts},
    Rule{.Key = COMPLETED_BOSS, .Kind = Shape::Whole, .Numbers = Counts},
    Rule{.Key = COINS, .Kind = Shape::Whole, .Numbers = Amounts},
    Rule{.Key = GEMS, .Kind = Shape::Whole, .Numbers = Amounts},
    // The owned skins, by id.
    Rule{.Key = CARS, .Kind = Shape::Set, .Numbers = Amounts, .IsOwned = true},
    Rule{.Key = THEMES, .Kind = Shape::Set, .Numbers = Amounts, .IsOwned = true},
    Rule{.Key = EXHAUSTS, .Kind = Shape::Set, .Numbers = Amounts, .IsOwned = true},
    Rule{.Key = MEN, .Kind = Shape::Set, .Numbers = Amounts, .IsOwned = true},
    Rule{.Key = BUILDING, .Kind = Shape::Whole, .Check = IsBuildingRecord},
    // Each gem building's level, by the building's key.
    Rule{.Key = BUILDING_GEM_LEVELS, .Kind = Shape::Dictionary, .Numbers = Amounts, .IsOwned = true},
    Rule{.Key = CLAIM_IDS, .Kind = Shape::Set, .Numbers = ClaimIds},
};

bool IsSoundWhole(const Rule& rule, const Json& value)
{
    return rule.Check ? rule.Check(value) : IsPlainIntegerIn(value, rule.Numbers);
}

/// A member as the game reads a number, "12", 12.0 and 12 alike, when it lies within the rule's range.
std::optional<std::int64_t> SoundMemberOf(const Rule& rule, const Json& member)
{
    const std::optional<std::int64_t> number = DictionaryExtension::WholeNumberInAnyForm(member);
    return number && rule.Numbers.Holds(*number) ? number : std::nullopt;
}

/// The members of a set but the first of each number.
Json Distinct(const Json& set)
{
    std::unordered_set<std::int64_t> seen;
    Json distinct = Json::array();
    for (const Json& member : set) {
        if (seen.insert(*NumberOf<std::int64_t>(member)).second) {
            distinct.push_back(member);
        }
    }
    return distinct;
}

/// What the game reads of a value.
struct Part {
    Json Sound;
    /// Members that were not sound were left out.
    bool IsTrimmed = false;
    /// Sound members were written in another form than a plain integer, and now are.
    bool IsRewritten = false;
};

/// Of a list or a dictionary, the members that pass the rule's check, each as a plain integer.
Part SoundMembersOf(const Rule& rule, const Json& value)
{
    Part part{.Sound = rule.Kind == Shape::Set ? Json::array() : Json::object()};
    for (auto member = value.begin(); member != value.end(); ++member) {
        const std::optional<std::int64_t> number = SoundMemberOf(rule, *member);
        part.IsTrimmed |= !number;
        if (!number) {
            continue;
        }
        part.IsRewritten |= !member->is_number_integer();
        if (rule.Kind == Shape::Set) {
            part.Sound.push_back(*number);
        } else {
            part.Sound[member.key()] = *number;
        }
    }
    // A member written in another form may repeat one that was written plainly.
    if (part.IsRewritten && rule.Kind == Shape::Set) {
        part.Sound = Distinct(part.Sound);
    }
    return part;
}

bool IsOfShape(const Rule& rule, const Json& value)
{
    switch (rule.Kind) {
    case Shape::Whole:
        return true;
    case Shape::Set:
        return value.is_array();
    case Shape::Dictionary:
        return value.is_object();
    }
    return false;
}

/// None when not even a part of the value is sound: a value of the wrong kind, or a set or dictionary that holds
/// members and not one of them sound.
std::optional<Part> PartOf(const Rule& rule, const Json& value)
{
    if (!IsOfShape(rule, value)) {
        return std::nullopt;
    }
    if (rule.Kind == Shape::Whole) {
        return IsSoundWhole(rule, value) ? std::optional(Part{.Sound = value}) : std::nullopt;
    }
    Part part = SoundMembersOf(rule, value);
    return part.Sound.empty() && !value.empty() ? std::nullopt : std::optional(std::move(part));
}

/// Leaves in the document only the sound part of each value that the chosen rules check.
SoundCheck KeepSoundPartsBy(Json& document, bool (*isChosen)(const Rule&))
{
    SoundCheck check;
    for (const Rule& rule : SharedRules) {
        const auto value = document.find(std::string(rule.Key));
        if (value == document.end() || !isChosen(rule)) {
            continue;
        }
        std::optional<Part> part = PartOf(rule, *value);
        if (!part) {
            check.Refused.emplace_back(rule.Key);
            document.erase(value);
            continue;
        }
        if (part->IsTrimmed) {
            check.Trimmed.emplace_back(rule.Key);
        }
        if (part->IsTrimmed || part->IsRewritten) {
            check.IsRewritten |= part->IsRewritten;
            *value = std::move(part->Sound);
        }
    }
    return check;
}

constexpr std::array DeviceKeys{LEVEL_GEMS, CLAIMS, PRIZES, UNSENT};

const Rule* RuleOf(std::string_view key)
{
    const auto rule = std::ranges::find(SharedRules, key, &Rule::Key);
    return rule == SharedRules.end() ? nullptr : &*rule;
}

}  // namespace

std::optional<std::int64_t> ClaimIdOf(std::string_view name)
{
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    const bool isWhole = error == std::errc() && end == name.data() + name.size();
    return isWhole && id >= 1 && id <= LargestClaimId ? std::optional(id) : std::nullopt;
}

bool IsDeviceOnly(std::string_view key)
{
    return std::ranges::find(DeviceKeys, key) != DeviceKeys.end();
}

bool IsValid(std::string_view key, const Json& value)
{
    const Rule* rule = RuleOf(key);
    if (!rule) {
        return true;
    }
    const std::optional<Part> part = PartOf(*rule, value);
    return part && !part->IsTrimmed && !part->IsRewritten;
}

std::optional<Json> SoundPartOf(std::string_view key, const Json& value)
{
    const Rule* rule = RuleOf(key);
    if (!rule) {
        return value;
    }
    std::optional<Part> part = PartOf(*rule, value);
    return part ? std::optional(std::move(part->Sound)) : std::nullopt;
}

bool IsOwned(std::string_view key)
{
    const Rule* rule = RuleOf(key);
    return rule && rule->IsOwned;
}

Json SharedPartOf(const Json& document)
{
    Json shared = Json::object();
    for (const auto& [key, value] : document.items()) {
        if (IsDeviceOnly(key)) {
            continue;
        }
        if (std::optional<Json> sound = SoundPartOf(key, value)) {
            shared[key] = *std::move(sound);
        }
    }
    return shared;
}

SoundCheck KeepSoundParts(Json& copy)
{
    return KeepSoundPartsBy(copy, [](const Rule&) { return true; });
}

SoundCheck KeepSoundMembers(Json& document)
{
    return KeepSoundPartsBy(document, [](const Rule& rule) { return rule.Kind != Shape::Whole; });
}

}  // namespace Velmora::SyncSchema
