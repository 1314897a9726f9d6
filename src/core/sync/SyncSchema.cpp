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

/// The owned skins, by id.
bool IsSetOfIds(const Json& value)
{
    return value.is_array() && std::ranges::all_of(value, IsAmount);
}

/// The ids of the claims paid, as `SyncDataManager` draws them.
bool IsSetOfClaimIds(const Json& value)
{
    return value.is_array() &&
           std::ranges::all_of(value, [](const Json& id) { return IsWhole(id, 1, LargestClaimId); });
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

/// Each gem building's level, by the building's key.
bool IsGemLevels(const Json& value)
{
    return value.is_object() && std::ranges::all_of(value, IsAmount);
}

struct Rule {
    std::string_view Key;
    bool (*Check)(const Json&);
};

constexpr std::array SharedRules{
    Rule{LEVEL, IsCount},
    Rule{COMPLETED_CLASSIC, IsCount},
    Rule{COMPLETED_BOSS, IsCount},
    Rule{COINS, IsAmount},
    Rule{GEMS, IsAmount},
    Rule{CARS, IsSetOfIds},
    Rule{THEMES, IsSetOfIds},
    Rule{EXHAUSTS, IsSetOfIds},
    Rule{MEN, IsSetOfIds},
    Rule{BUILDING, IsBuildingRecord},
    Rule{BUILDING_GEM_LEVELS, IsGemLevels},
    Rule{CLAIM_IDS, IsSetOfClaimIds},
};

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
    return !rule || rule->Check(value);
}

Json SharedPartOf(const Json& document)
{
    Json shared = Json::object();
    for (const auto& [key, value] : document.items()) {
        if (!IsDeviceOnly(key) && IsValid(key, value)) {
            shared[key] = value;
        }
    }
    return shared;
}

std::vector<std::string> RemoveInvalid(Json& copy)
{
    std::vector<std::string> removed;
    for (const Rule& rule : SharedRules) {
        const auto value = copy.find(std::string(rule.Key));
        if (value != copy.end() && !rule.Check(*value)) {
            removed.emplace_back(rule.Key);
            copy.erase(value);
        }
    }
    return removed;
}

}  // namespace Velmora::SyncSchema
