/*
 * Answers lookups by scanning one array of members, sorted by value. `MapEnum` keeps a mapper for
 * each type in a shared map, and `TryGetEnumStringMapper` only looks there. What they return stays
 * valid, since a `std::map` does not move its elements and nothing here erases them.
 */
#include "Script/Utils/Values/EnumMapper.h"

#include "Script/Utils/Global/TextUtils.h"
#include "Script/Utils/Values/EnumExtention.h"
#include "Script/Utils/Values/TypeName.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <map>

namespace Velmora::Script::Utils {

EnumMapper::EnumMapper(std::string enumType, std::vector<Member> members, bool isDuplicateLogError)
    : _enumType(std::move(enumType)), _members(std::move(members))
{
    // Stable, so names for one value stay in the order they were passed in. Values 0, -1 and 2 end
    // up as 0, 2, -1.
    std::ranges::stable_sort(_members, {}, [](const Member& member) { return static_cast<unsigned>(member.Value); });
    // Equal values are now neighbours, so comparing each member with the one before finds every
    // duplicate.
    for (std::size_t i = 1; isDuplicateLogError && i < _members.size(); ++i) {
        if (_members[i].Value == _members[i - 1].Value) {
            Log::Error("{0} has duplicate values {1}({2}), {1} will replace previous {3}", _enumType, _members[i].Name,
                       _members[i].Value, _members[i - 1].Name);
        }
    }
}

std::string_view EnumMapper::GetEnumString(int value) const
{
    // Searched from the back, so the last of several names for a value is found.
    const auto found = std::ranges::find(_members.rbegin(), _members.rend(), value, &Member::Value);
    return found == _members.rend() ? std::string_view() : found->Name;
}

std::string EnumMapper::GetEnumStringToLower(int value) const
{
    return TextUtils::ToLower(GetEnumString(value));
}

std::string EnumMapper::GetEnumStringToUpper(int value) const
{
    return TextUtils::ToUpper(GetEnumString(value));
}

std::optional<int> EnumMapper::GetEnumInt(std::string_view name) const
{
    const auto found = std::ranges::find(_members, name, &Member::Name);
    return found == _members.end() ? std::nullopt : std::optional(found->Value);
}

std::optional<int> EnumMapper::GetIntValFromLowerStr(std::string_view name) const
{
    // A member is compared by the name that counts for its value, so a replaced name is not
    // matched here, though `GetEnumInt` finds it.
    const auto lowerName = [this](const Member& member) { return GetEnumStringToLower(member.Value); };
    const auto found = std::ranges::find(_members, TextUtils::ToLower(name), lowerName);
    return found == _members.end() ? std::nullopt : std::optional(found->Value);
}

bool EnumMapper::IsConsecutive() const
{
    // Widened to 64 bits, because the difference of two `int` values can overflow. A duplicate
    // differs by 0 and so counts as a gap.
    const auto isGap = [](const Member& a, const Member& b) { return std::int64_t{b.Value} - a.Value != 1; };
    return std::ranges::adjacent_find(_members, isGap) == _members.end();
}

namespace EnumExtention {

namespace {

std::map<std::type_index, EnumMapper>& Mappers()
{
    // Made on the first call, so it is ready even for callers that run during static
    // initialisation.
    static std::map<std::type_index, EnumMapper> mappers;
    return mappers;
}

}  // namespace

const EnumMapper& MapEnum(std::type_index type, std::vector<EnumMapper::Member> members)
{
    // The constructor runs only for a new type, so duplicates are reported once.
    return Mappers().try_emplace(type, TypeNameOf(type), std::move(members), true).first->second;
}

const EnumMapper* TryGetEnumStringMapper(std::type_index type)
{
    const auto found = Mappers().find(type);
    return found == Mappers().end() ? nullptr : &found->second;
}

}  // namespace EnumExtention
}  // namespace Velmora::Script::Utils
