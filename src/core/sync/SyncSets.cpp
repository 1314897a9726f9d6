#include "core/sync/SyncSets.h"

#include "platform/base/Json.h"

#include <compare>
#include <set>

namespace Velmora::SyncSets {

namespace {

/// The kind of a member: the library holds whole numbers as signed or unsigned, and both are one kind here.
int KindOf(const Json& member)
{
    return static_cast<int>(member.is_number_integer() ? Json::value_t::number_integer : member.type());
}

/// Whole numbers by their value, so that -1 comes before the largest unsigned number rather than equal to it. Sets of
/// them are the common case, so they are compared as they are held.
std::strong_ordering CompareWholes(const Json& one, const Json& other)
{
    using Natural = const Json::number_unsigned_t&;
    using Whole = const Json::number_integer_t&;
    const bool isOneNatural = one.is_number_unsigned();
    const bool isOtherNatural = other.is_number_unsigned();
    if (isOneNatural && isOtherNatural) {
        return one.get_ref<Natural>() <=> other.get_ref<Natural>();
    }
    if (!isOneNatural && !isOtherNatural) {
        return one.get_ref<Whole>() <=> other.get_ref<Whole>();
    }
    if (!isOneNatural) {
        return 0 <=> CompareWholes(other, one);
    }
    const std::int64_t whole = other.get_ref<Whole>();
    return whole < 0 ? std::strong_ordering::greater : one.get_ref<Natural>() <=> static_cast<std::uint64_t>(whole);
}

/// Orders members by kind and then by value, at every depth. A tree of them finds any member in logarithmic time,
/// whatever the members are.
std::weak_ordering CompareMembers(const Json& one, const Json& other)
{
    if (const auto kinds = KindOf(one) <=> KindOf(other); kinds != 0) {
        return kinds;
    }
    if (one.is_number_integer()) {
        return CompareWholes(one, other);
    }
    if (one.is_array() || one.is_object()) {
        auto mine = one.begin();
        auto theirs = other.begin();
        for (; mine != one.end() && theirs != other.end(); ++mine, ++theirs) {
            if (const auto names = one.is_object() ? mine.key() <=> theirs.key() : std::strong_ordering::equal;
                names != 0) {
                return names;
            }
            if (const auto values = CompareMembers(*mine, *theirs); values != 0) {
                return values;
            }
        }
        return one.size() <=> other.size();
    }
    const std::partial_ordering values = one <=> other;
    return values < 0   ? std::weak_ordering::less
           : values > 0 ? std::weak_ordering::greater
                        : std::weak_ordering::equivalent;
}

class MemberSet {
public:
    explicit MemberSet(const Json& members)
    {
        for (const Json& member : members) {
            Add(member);
        }
    }

    /// False when it held an equal member already.
    bool Add(const Json& member) { return _members.insert(&member).second; }
    bool Holds(const Json& member) const { return _members.contains(&member); }

private:
    struct Before {
        bool operator()(const Json* one, const Json* other) const { return CompareMembers(*one, *other) < 0; }
    };

    std::set<const Json*, Before> _members;
};

}  // namespace

Json ExtrasOf(const Json& set, const Json& other)
{
    const MemberSet others(other);
    MemberSet seen(Json::array());
    Json extras = Json::array();
    for (const Json& member : set) {
        if (!others.Holds(member) && seen.Add(member)) {
            extras.push_back(member);
        }
    }
    return extras;
}

Json Distinct(const Json& set)
{
    return ExtrasOf(set, Json::array());
}

Json Unite(Json& set, const Json& other, bool* isGrown)
{
    Json onlyHere = ExtrasOf(set, other);
    const Json onlyThere = ExtrasOf(other, set);
    set.insert(set.end(), onlyThere.begin(), onlyThere.end());
    if (isGrown) {
        *isGrown = !onlyThere.empty();
    }
    return onlyHere;
}

}  // namespace Velmora::SyncSets
