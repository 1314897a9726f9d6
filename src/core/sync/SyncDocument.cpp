/*
 * Holds one JSON object in memory and reads or changes it by key. Typed getters look a value up
 * without creating anything and treat another kind as absent, while writers go through Entry,
 * which creates a missing key, and call NotifyChanged once the new value is in place. The derived
 * class supplies NotifyChanged, so it sees the finished change. Adding members already held, or
 * removing an absent key or field, ends without that call.
 */
#include "core/sync/SyncDocument.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "platform/base/Json.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Velmora {

namespace {

const Json* FindIn(const Json& dictionary, std::string_view key)
{
    const auto found = dictionary.find(std::string(key));
    return found == dictionary.end() ? nullptr : &*found;
}

Json::const_iterator FindMember(const Json& set, int value)
{
    // The library finds 5 and 5.0 equal, so the kind is checked first and a stored 5.0 does not
    // pass for the member 5.
    const auto matches = [value](const Json& member) { return member.is_number_integer() && member == value; };
    return std::find_if(set.begin(), set.end(), matches);
}

}  // namespace

// An empty object rather than the default null, on which erasing by key would throw.
SyncDocument::SyncDocument() : _data(std::make_unique<Json>(Json::object())) {}

SyncDocument::~SyncDocument() = default;

Json& SyncDocument::Entry(std::string_view key)
{
    // A missing key is created holding null, so callers assign to the result at once or know that
    // the key is there.
    return (*_data)[std::string(key)];
}

const Json* SyncDocument::GetValue(std::string_view key) const
{
    return FindIn(*_data, key);
}

void SyncDocument::SetValue(std::string_view key, Json value)
{
    Entry(key) = std::move(value);
    NotifyChanged();
}

void SyncDocument::RemoveValue(std::string_view key)
{
    if (_data->erase(std::string(key)) > 0) {
        NotifyChanged();
    }
}

int SyncDocument::GetInt(std::string_view key, int fallback) const
{
    return DictionaryExtension::GetInt(*_data, key, fallback);
}

void SyncDocument::SetInt(std::string_view key, int value)
{
    SetValue(key, value);
}

void SyncDocument::IncreaseBy(std::string_view key, int delta)
{
    // Summed in 64 bits, so 2147483647 plus 1 is stored as 2147483648 instead of overflowing int.
    // An absent key counts as 0.
    SetValue(key, std::int64_t{GetInt(key, 0)} + delta);
}

const Json* SyncDocument::GetSetMembers(std::string_view key) const
{
    const Json* value = GetValue(key);
    return value && value->is_array() ? value : nullptr;
}

bool SyncDocument::IsSetMember(std::string_view key, int value) const
{
    const Json* set = GetSetMembers(key);
    return set && FindMember(*set, value) != set->end();
}

void SyncDocument::AddSetMember(std::string_view key, int value)
{
    if (IsSetMember(key, value)) {
        return;
    }
    // push_back throws on a number, text or dictionary, so a value of another kind first gives way
    // to an empty list.
    if (!GetSetMembers(key)) {
        Entry(key) = Json::array();
    }
    Entry(key).push_back(value);
    NotifyChanged();
}

void SyncDocument::AddSetMembers(std::string_view key, std::span<const int> values)
{
    // 64 bits wide, so that a stored 4294967301 keeps its value and is not mistaken for 5.
    std::set<std::int64_t> held;
    if (const Json* set = GetSetMembers(key)) {
        for (const Json& member : *set) {
            if (const auto number = member.is_number_integer() ? NumberOf<std::int64_t>(member) : std::nullopt) {
                held.insert(*number);
            }
        }
    }
    std::vector<int> lacking;
    // Insertion fails for a number already held or met earlier in values: with 3 held, {3, 5, 5}
    // leaves only {5}, in the order given.
    std::ranges::copy_if(values, std::back_inserter(lacking), [&held](int value) { return held.insert(value).second; });
    if (lacking.empty()) {
        return;
    }
    if (!GetSetMembers(key)) {
        Entry(key) = Json::array();
    }
    Json& set = Entry(key);
    for (const int value : lacking) {
        set.push_back(value);
    }
    NotifyChanged();
}

void SyncDocument::RemoveSetMember(std::string_view key, int value)
{
    if (!GetSetMembers(key)) {
        return;
    }
    Json& set = Entry(key);
    if (const auto member = FindMember(set, value); member != set.cend()) {
        set.erase(member);
    }
    NotifyChanged();
}

const Json* SyncDocument::GetDictionary(std::string_view key) const
{
    const Json* value = GetValue(key);
    return value && value->is_object() ? value : nullptr;
}

const Json* SyncDocument::GetDictionaryMember(std::string_view key, std::string_view field) const
{
    const Json* dictionary = GetDictionary(key);
    return dictionary ? FindIn(*dictionary, field) : nullptr;
}

int SyncDocument::GetDictionaryIntMember(std::string_view key, std::string_view field, int fallback) const
{
    const Json* dictionary = GetDictionary(key);
    return dictionary ? DictionaryExtension::GetInt(*dictionary, field, fallback) : fallback;
}

void SyncDocument::SetDictionaryMember(std::string_view key, std::string_view field, Json value)
{
    if (!GetDictionary(key)) {
        Entry(key) = Json::object();
    }
    Entry(key)[std::string(field)] = std::move(value);
    NotifyChanged();
}

void SyncDocument::SetDictionaryIntMember(std::string_view key, std::string_view field, int value)
{
    SetDictionaryMember(key, field, value);
}

void SyncDocument::IncreaseDictionaryMember(std::string_view key, std::string_view field, int delta)
{
    SetDictionaryMember(key, field, std::int64_t{GetDictionaryIntMember(key, field, 0)} + delta);
}

void SyncDocument::RemoveDictionaryMember(std::string_view key, std::string_view field)
{
    // Checked first, since Entry would create a missing key and erasing a field from another kind
    // would throw. A field that holds a JSON null counts as present.
    if (GetDictionaryMember(key, field)) {
        Entry(key).erase(std::string(field));
        NotifyChanged();
    }
}

}  // namespace Velmora
