// The names and values of one enumeration, looked up in both directions at run time.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "platform/base/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Script::Utils {

/// A value without a name gives the empty text. Of several names for one value, the last declared counts.
class EnumMapper {
public:
    using Member = EnumEntry<int>;

    EnumMapper(std::string enumType, std::vector<Member> members, bool isDuplicateLogError);

    std::string_view GetEnumString(int value) const;
    std::string GetEnumStringToLower(int value) const;
    std::string GetEnumStringToUpper(int value) const;
    std::optional<int> GetEnumInt(std::string_view name) const;
    /// Ignores letter case.
    std::optional<int> GetIntValFromLowerStr(std::string_view name) const;

    const std::string& EnumType() const { return _enumType; }
    int Count() const { return static_cast<int>(_members.size()); }
    bool IsConsecutive() const;

    /// Members are ordered as unsigned numbers, so negative ones come last.
    std::string_view StartString() const { return _members.front().Name; }
    std::string_view EndString() const { return _members.back().Name; }
    int StartValue() const { return _members.front().Value; }
    int EndValue() const { return _members.back().Value; }

private:
    std::string _enumType;
    std::vector<Member> _members;
};

using IEnumMapper = EnumMapper;

}  // namespace Velmora::Script::Utils
