#include "core/sync/SyncMerger.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <compare>
#include <set>
#include <stdexcept>

namespace Velmora {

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

/// Orders set members by kind and then by value, at every depth, so that 5 and 5.0 are different members, and so
/// are [5] and [5.0]. A tree of them finds any member in logarithmic time, whatever the members are.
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
    /// False when it held an equal member already.
    bool Add(const Json& member) { return _members.insert(&member).second; }
    bool Holds(const Json& member) const { return _members.contains(&member); }

private:
    struct Before {
        bool operator()(const Json* one, const Json* other) const { return CompareMembers(*one, *other) < 0; }
    };

    std::set<const Json*, Before> _members;
};

/// The distinct members of `set` that `other` lacks, in the order of `set`.
Json ExtrasOf(const Json& set, const Json& other)
{
    MemberSet others;
    for (const Json& member : other) {
        others.Add(member);
    }
    MemberSet seen;
    Json extras = Json::array();
    for (const Json& member : set) {
        if (!others.Holds(member) && seen.Add(member)) {
            extras.push_back(member);
        }
    }
    return extras;
}

/// Gives the members that only the local set had.
Json Unite(const Json& server, Json& local)
{
    Json localExtras = ExtrasOf(local, server);
    const Json serverExtras = ExtrasOf(server, local);
    local.insert(local.end(), serverExtras.begin(), serverExtras.end());
    return localExtras;
}

std::vector<std::string> KeysOf(const Json& localData, const Json& serverData)
{
    std::vector<std::string> keys;
    for (const auto& entry : localData.items()) {
        keys.push_back(entry.key());
    }
    for (const auto& entry : serverData.items()) {
        if (!localData.contains(entry.key())) {
            keys.push_back(entry.key());
        }
    }
    return keys;
}

}  // namespace

void SyncMerger::RegisterConflictResolver(std::string_view key, std::unique_ptr<IConflictResolver> resolver)
{
    if (!_resolvers.try_emplace(std::string(key), std::move(resolver)).second) {
        throw std::invalid_argument(fmt::format("\"{}\" has a conflict resolver already", key));
    }
}

bool SyncMerger::IsFurther(const Json& copy, const Json& other) const
{
    return !PrimaryKey.empty() &&
           DictionaryExtension::GetInt(copy, PrimaryKey, 0) > DictionaryExtension::GetInt(other, PrimaryKey, 0);
}

bool MergeOutcome::IsTaken(std::string_view key) const
{
    return IsReplaced || std::ranges::find(Taken, key) != Taken.end();
}

Json SyncMerger::MergeData(const Json& serverData, Json& localData) const
{
    Json updates;
    Merge(serverData, localData, updates);
    return updates;
}

MergeOutcome SyncMerger::Merge(const Json& serverData, Json& localData, Json& updates) const
{
    MergeOutcome outcome;
    updates = Json::object();
    if (IsFurther(serverData, localData)) {
        localData = serverData;
        outcome.IsReplaced = true;
        return outcome;
    }
    if (IsFurther(localData, serverData)) {
        updates = localData;
        return outcome;
    }
    for (const std::string& key : KeysOf(localData, serverData)) {
        if (const auto resolver = _resolvers.find(key); resolver != _resolvers.end()) {
            resolver->second->ResolveData(serverData, localData, updates);
        } else if (!serverData.contains(key)) {
            updates[key] = localData[key];
        } else if (!localData.contains(key)) {
            localData[key] = serverData[key];
            outcome.Taken.push_back(key);
        } else if (MergeValues(key, serverData[key], localData[key], updates)) {
            outcome.Taken.push_back(key);
        }
    }
    return outcome;
}

bool SyncMerger::MergeValues(const std::string& key, const Json& server, Json& local, Json& updates) const
{
    Json lacking;
    bool isTaken = false;
    if (server.is_number_integer() && local.is_number_integer()) {
        // One that does not fit in 64 bits reads as 0, as it does from the file.
        const std::int64_t mine = NumberOf<std::int64_t>(local).value_or(0);
        const std::int64_t theirs = NumberOf<std::int64_t>(server).value_or(0);
        if (mine > theirs) {
            lacking = local;
        } else if (theirs > mine) {
            local = server;
            isTaken = true;
        }
    } else if (server.is_array() && local.is_array()) {
        lacking = Unite(server, local);
    } else if (server.is_object() && local.is_object()) {
        lacking = MergeData(server, local);
    }
    if (!lacking.empty()) {
        updates[key] = std::move(lacking);
    }
    return isTaken;
}

}  // namespace Velmora
