// A small map that keeps the order of insertion and can be read by position.
#pragma once

#include "Script/Utils/Toolkit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Velmora::Script::Utils {

/// Lookups are linear, which beats hashing at the few dozen entries it is meant for.
template <class Key, class Value>
class OrderedMap {
public:
    int Count() const { return static_cast<int>(_entries.size()); }

    /// -1 for an absent key.
    int IndexOf(const Key& key) const
    {
        const auto found = std::find_if(begin(), end(), [&key](const auto& entry) { return entry.first == key; });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const Key& key) const { return IndexOf(key) >= 0; }
    const Key& KeyAt(int index) const { return _entries[index].first; }
    const Value& ValueAt(int index) const { return _entries[index].second; }

    /// A new key goes to the end; a known one keeps its place.
    Value& operator[](const Key& key)
    {
        const int index = IndexOf(key);
        return index >= 0 ? _entries[index].second : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key)
    {
        const int index = IndexOf(key);
        if (index >= 0) {
            _entries.erase(begin() + index);
        }
        return index >= 0;
    }

    void Clear() { _entries.clear(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<Key, Value>> _entries;
};

}  // namespace Velmora::Script::Utils
