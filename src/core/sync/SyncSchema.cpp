// A copy from the server, or a file on a damaged disk, may hold anything; these are the values that the game writes.
#include "core/sync/SyncSchema.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace Velmora::SyncSchema {

using namespace SyncUserDataKeys;

namespace {

/// A whole number as the document holds it, within a range. A double, a text or a boolean is of another kind, even
/// when it reads as a number.
bool IsWhole(const Json& value, std::int64_t least, std::int64_t most)
{
    if (!value.is_number_integer()) {
        return false;
    }
    const std::optional<std::int64_t> number = NumberOf<std::int64_t>(value);
    return number && *number >= least && *number <= most;
}

constexpr std::int64_t LargestAmount = std::numeric_limits<int>::max();

bool IsCount(const Json& value)
{
    return IsWhole(value, 0, LargestCount);
}

bool IsAmount(const Json& value)
{
    return IsWhole(value, 0, LargestAmount);
}

/// A claim's id, as `SyncDataManager` draws them.
bool IsClaimId(const Json& value)
{
    return IsWhole(value, 1, LargestClaimId);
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
    return isValidMember(BUILDING_CITY, IsAmount) && isValidMember(BUILDING_LEVELS, IsLevelList) &&
           isValidMember(BUILDING_GEM_LEVELS, IsLevelList);
}

/// How a key's value is checked: whole, or member by member, so that one member that the game could not have written
/// takes no other with it.
enum class Shape {
    Whole,
    /// A list, each of whose members is checked.
    Set,
    /// A dictionary, each of whose values is checked.
    Dictionary,
};

struct Rule {
    std::string_view Key;
    Shape Kind;
    /// Of the whole value, or of each member.
    bool (*Check)(const Json&);
};

constexpr std::array SharedRules{
    Rule{LEVEL, Shape::Whole, IsCount},
    Rule{COMPLETED_CLASSIC, Shape::Whole, IsCount},
    Rule{COMPLETED_BOSS, Shape::Whole, IsCount},
    Rule{COINS, Shape::Whole, IsAmount},
    Rule{GEMS, Shape::Whole, IsAmount},
    // The owned skins, by id.
    Rule{CARS, Shape::Set, IsAmount},
    Rule{THEMES, Shape::Set, IsAmount},
    Rule{EXHAUSTS, Shape::Set, IsAmount},
    Rule{MEN, Shape::Set, IsAmount},
    Rule{BUILDING, Shape::Whole, IsBuildingRecord},
    // Each gem building's level, by the building's key.
    Rule{BUILDING_GEM_LEVELS, Shape::Dictionary, IsAmount},
    Rule{CLAIM_IDS, Shape::Set, IsClaimId},
};

/// Of a list or a dictionary, the members that pass the rule's check.
Json SoundMembersOf(const Rule& rule, const Json& value)
{
    Json sound = rule.Kind == Shape::Set ? Json::array() : Json::object();
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (!rule.Check(*member)) {
            continue;
        }
        if (rule.Kind == Shape::Set) {
            sound.push_back(*member);
        } else {
            sound[member.key()] = *member;
        }
    }
    return sound;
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
std::optional<Json> SoundPartOf(const Rule& rule, const Json& value)
{
    if (!IsOfShape(rule, value)) {
        return std::nullopt;
    }
    if (rule.Kind == Shape::Whole) {
        return rule.Check(value) ? std::optional(value) : std::nullopt;
    }
    Json sound = SoundMembersOf(rule, value);
    return sound.empty() && !value.empty() ? std::nullopt : std::optional(std::move(sound));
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
    const std::optional<Json> sound = SoundPartOf(*rule, value);
    return sound && sound->size() == value.size();
}

std::optional<Json> SoundPartOf(std::string_view key, const Json& value)
{
    const Rule* rule = RuleOf(key);
    return rule ? SoundPartOf(*rule, value) : std::optional(value);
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
    SoundCheck check;
    for (const Rule& rule : SharedRules) {
        const auto value = copy.find(std::string(rule.Key));
        if (value == copy.end()) {
            continue;
        }
        if (std::optional<Json> sound = SoundPartOf(rule, *value); !sound) {
            check.Refused.emplace_back(rule.Key);
            copy.erase(value);
        } else if (sound->size() != value->size()) {
            check.Trimmed.emplace_back(rule.Key);
            *value = *std::move(sound);
        }
    }
    return check;
}

}  // namespace Velmora::SyncSchema
