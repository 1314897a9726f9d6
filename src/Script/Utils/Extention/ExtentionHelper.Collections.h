// Access to lists and maps that gives a default instead of failing on a bad index or an absent key.
#pragma once

#include "Script/Utils/Collections/OrderedMap.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace Velmora::Script::Utils::ExtentionHelper {

// Reads and changes lists and maps, with a fallback, an empty optional or a flag where an index or
// key does not fit. The list functions rest on one range check over int, which lets enumeration
// values and negative indices go through the same test. The lists inside maps are read through
// TryGetAt, so an absent key and a bad index end alike. Several readers return copies, while
// GetOrAddValue and GetOrAddDefault return references into the map.
template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<List&>()))>;
template <class Map>
using KeyOf = typename Map::key_type;
template <class Map>
using ValueOf = typename Map::mapped_type;

// Lists and arrays. An index may be an integer or an enumeration value.

int SafeGetLength(const auto& list)
{
    return static_cast<int>(std::size(list));
}

bool HasContent(const auto& list)
{
    return !std::empty(list);
}

constexpr bool IsValidIndexInLength(int index, int length)
{
    return index >= 0 && index < length;
}

// The index is compared as an int, so -1 is rejected instead of wrapping to a huge position. An
// error is logged just when the caller asks for it.
bool IsValidIndex(const auto& list, auto index, bool isLogError = false)
{
    const bool isValid = IsValidIndexInLength(static_cast<int>(index), SafeGetLength(list));
    if (!isValid && isLogError) {
        Log::Error("index {} out of bound of ary (length : {})", static_cast<int>(index), SafeGetLength(list));
    }
    return isValid;
}

// The optional holds a copy, so changing it leaves the list as it was.
template <class List>
std::optional<ElementOf<List>> TryGetAt(const List& list, auto index)
{
    return IsValidIndex(list, index) ? std::optional<ElementOf<List>>(list[static_cast<std::size_t>(index)])
                                     : std::nullopt;
}

template <class List>
ElementOf<List> SafeGetAt(const List& list, auto index, ElementOf<List> fallback = {})
{
    return TryGetAt(list, index).value_or(std::move(fallback));
}

// Does not grow the list: a bad index drops the value and gives false.
template <class List>
bool SafeSetValue(List& list, auto index, ElementOf<List> value)
{
    const bool isValid = IsValidIndex(list, index);
    if (isValid) {
        list[static_cast<std::size_t>(index)] = std::move(value);
    }
    return isValid;
}

/// Grows the list up to the index with `create(position)`.
template <class List>
ElementOf<List> ForceGetAt(List& list, int index, auto create)
{
    // For a list of two and index 4, this calls create with 2, 3 and 4. A negative index adds
    // nothing, and the read below then gives a default element.
    while (SafeGetLength(list) <= index) {
        list.push_back(create(SafeGetLength(list)));
    }
    return SafeGetAt(list, index);
}

template <class List>
ElementOf<List> ForceGetAt(List& list, int index)
{
    return ForceGetAt(list, index, [](int) { return ElementOf<List>{}; });
}

void SetAllValues(auto& list, const auto& value)
{
    std::fill(std::begin(list), std::end(list), value);
}

// Calls create once for each element, from front to back and without a position.
void SetAllValuesWithFunc(auto& list, auto create)
{
    std::generate(std::begin(list), std::end(list), create);
}

/// Calls `visit(index, element)` until it answers false, which is then the result.
bool TraverseArray(auto& list, auto visit, bool isReverseTraverse = false)
{
    // The length is read once, so a visitor that walks forwards must not shorten the list. Walking
    // backwards, it may erase the element it was given, since the indices still to come lie before
    // it.
    const int length = SafeGetLength(list);
    for (int step = 0; step < length; ++step) {
        const int index = isReverseTraverse ? length - 1 - step : step;
        if (!visit(index, list[index])) {
            return false;
        }
    }
    return true;
}

bool ReverseTraverseArray(auto& list, auto visit)
{
    return TraverseArray(list, visit, true);
}

/// Visits from `begin` up to but not including `end`. A range that does not lie wholly in the list visits nothing.
template <class Enum>
bool TraverseArray(auto& list, Enum begin, Enum end, auto visit)
{
    const int first = static_cast<int>(begin);
    // The end is turned into the last index to visit, so that both ends can be checked. From 1 to
    // 4 in a list of four visits 1, 2 and 3.
    const int last = static_cast<int>(end) - 1;
    if (!IsValidIndex(list, first) || !IsValidIndex(list, last)) {
        // True also stands for a full walk, so the caller cannot tell a rejected range from a
        // finished one.
        return true;
    }
    for (int index = first; index <= last; ++index) {
        if (!visit(static_cast<Enum>(index), list[index])) {
            return false;
        }
    }
    return true;
}

// Maps.

template <class Map>
ValueOf<Map> SafeGetValue(const Map& map, const KeyOf<Map>& key, ValueOf<Map> fallback = {})
{
    // Looks the key up with find, because the index operator would insert an absent key and cannot
    // be used on a const map.
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// Runs create just for an absent key, so a costly default is not built in vain. Writing through
// the result changes the stored value.
template <class Map>
ValueOf<Map>& GetOrAddValue(Map& map, const KeyOf<Map>& key, auto create)
{
    const auto found = map.find(key);
    return found == map.end() ? map.emplace(key, create()).first->second : found->second;
}

/// The value, and whether the key was there already.
template <class Map>
std::pair<ValueOf<Map>&, bool> GetOrAddDefault(Map& map, const KeyOf<Map>& key)
{
    // try_emplace leaves an existing value alone and builds a default one for a new key; its flag
    // means "inserted", hence the negation.
    const auto [entry, isNew] = map.try_emplace(key);
    return {entry->second, !isNew};
}

/// Gives the value that it replaced.
template <class Map>
std::optional<ValueOf<Map>> AddOrReplace(Map& map, const KeyOf<Map>& key, ValueOf<Map> value)
{
    const auto [stored, wasPresent] = GetOrAddDefault(map, key);
    // The swap stores the new value and leaves the old one in the parameter. Replacing 1 by 2
    // returns 1; for a new key the old value is just the default made above, so nothing is
    // returned.
    std::swap(stored, value);
    return wasPresent ? std::optional(std::move(value)) : std::nullopt;
}

// Maps of lists.

/// Gives the list's new length.
template <class Map>
int AddToValueList(Map& map, const KeyOf<Map>& key, ElementOf<ValueOf<Map>> item)
{
    // An absent key gets an empty list here, so the first item needs no special case.
    auto& list = map[key];
    list.push_back(std::move(item));
    return SafeGetLength(list);
}

// Empty for an absent key as well as for an index outside its list.
template <class Map>
std::optional<ElementOf<ValueOf<Map>>> GetFirstValueListItemNullable(const Map& map, const KeyOf<Map>& key,
                                                                     int index = 0)
{
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : TryGetAt(found->second, index);
}

// A stored default and a missing item look the same here; GetFirstValueListItemNullable tells them
// apart.
template <class Map>
ElementOf<ValueOf<Map>> GetValueListItem(const Map& map, const KeyOf<Map>& key, int index)
{
    return GetFirstValueListItemNullable(map, key, index).value_or(ElementOf<ValueOf<Map>>{});
}

// Asks for the item at index 0, so a key whose list is empty counts as having none.
template <class Map>
bool HasAnyValueListItem(const Map& map, const KeyOf<Map>& key)
{
    return GetFirstValueListItemNullable(map, key).has_value();
}

/// Removes the first equal item.
template <class Map>
bool RemoveFromValueList(Map& map, const KeyOf<Map>& key, const auto& item, bool isRemoveValueListIfEmpty)
{
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return false;
    }
    auto& list = entry->second;
    const auto found = std::find(list.begin(), list.end(), item);
    const bool isFound = found != list.end();
    if (isFound) {
        list.erase(found);
    }
    // Checked after the removal and whether or not the item was found, so a list that was empty
    // before goes as well. The result speaks of the item, not of the key.
    if (isRemoveValueListIfEmpty && list.empty()) {
        map.erase(entry);
    }
    return isFound;
}

/// Removes the key and gives the length of its list.
template <class Map>
int RemoveRetCount(Map& map, const KeyOf<Map>& key)
{
    // Extracting takes the entry out of the map but keeps its list alive long enough to be
    // counted.
    const auto entry = map.extract(key);
    return entry ? SafeGetLength(entry.mapped()) : 0;
}

// Ordered maps.

template <class Key, class Value>
Value GetValueByIndex(const OrderedMap<Key, Value>& map, int index)
{
    return IsValidIndexInLength(index, map.Count()) ? map.ValueAt(index) : Value{};
}

// The key's type is taken from the map alone, so an argument that merely converts to it, such as a
// literal for a string key, is accepted. An index outside the map yields a default value.
template <class Key, class Value>
Value GetValueByKey(const OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key)
{
    return GetValueByIndex(map, map.IndexOf(key));
}

}  // namespace Velmora::Script::Utils::ExtentionHelper
