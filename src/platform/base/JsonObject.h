// The members of a JSON object, in the order in which they came, found by name in logarithmic time.
#pragma once

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora {

template <class Name>
concept JsonName = std::convertible_to<const Name&, std::string_view>;

/// The object type of `Json`. Files and peers read members in the order in which they were written, so that order is
/// kept; and a document of 100,000 members, from a file or an answer, must read as quickly as its size allows. A
/// tree of names beside the members finds any of them in logarithmic time, whatever the names are, which a hash of
/// names chosen by a hostile server could not promise. Small objects, the most common, make do without it. Removing
/// a member costs a pass over those after it.
template <class Key, class T, class IgnoredLess = std::less<>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
class JsonObject {
    using Members = std::vector<std::pair<const Key, T>, Allocator>;
    using NameIndex = std::map<Key, std::uint32_t, std::less<>>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Members::value_type;
    using size_type = typename Members::size_type;
    using difference_type = typename Members::difference_type;
    using iterator = typename Members::iterator;
    using const_iterator = typename Members::const_iterator;
    /// Names may be looked up as any text, without making a `Key` of them.
    using key_compare = std::equal_to<>;

    JsonObject() = default;

    /// A name that comes twice keeps its first value, as in a `std::map`.
    template <class Iterator>
    JsonObject(Iterator first, Iterator last)
    {
        insert(first, last);
    }

    JsonObject(std::initializer_list<value_type> members) : JsonObject(members.begin(), members.end()) {}

    JsonObject(const JsonObject&) = default;
    JsonObject(JsonObject&&) noexcept = default;
    ~JsonObject() = default;

    /// The members cannot be assigned one by one, since their names are constant.
    JsonObject& operator=(const JsonObject& other)
    {
        JsonObject copy(other);
        swap(copy);
        return *this;
    }

    JsonObject& operator=(JsonObject&& other) noexcept
    {
        swap(other);
        return *this;
    }

    void swap(JsonObject& other) noexcept
    {
        _members.swap(other._members);
        _index.swap(other._index);
    }

    iterator begin() noexcept { return _members.begin(); }
    iterator end() noexcept { return _members.end(); }
    const_iterator begin() const noexcept { return _members.begin(); }
    const_iterator end() const noexcept { return _members.end(); }
    const_iterator cbegin() const noexcept { return _members.cbegin(); }
    const_iterator cend() const noexcept { return _members.cend(); }

    size_type size() const noexcept { return _members.size(); }
    bool empty() const noexcept { return _members.empty(); }
    size_type max_size() const noexcept { return std::min<size_type>(_members.max_size(), MostMembers); }

    template <JsonName Name>
    iterator find(const Name& name)
    {
        return begin() + static_cast<difference_type>(PositionOf(name));
    }

    template <JsonName Name>
    const_iterator find(const Name& name) const
    {
        return begin() + static_cast<difference_type>(PositionOf(name));
    }

    template <JsonName Name>
    size_type count(const Name& name) const
    {
        return PositionOf(name) == size() ? 0 : 1;
    }

    template <JsonName Name>
    T& at(const Name& name)
    {
        return const_cast<T&>(std::as_const(*this).at(name));
    }

    template <JsonName Name>
    const T& at(const Name& name) const
    {
        const size_type position = PositionOf(name);
        if (position == size()) {
            throw std::out_of_range("key not found");
        }
        return _members[position].second;
    }

    template <JsonName Name>
    T& operator[](Name&& name)
    {
        return emplace(std::forward<Name>(name), T()).first->second;
    }

    /// A name that is there already keeps its value, and the arguments are left as they are.
    template <JsonName Name, class... Arguments>
    std::pair<iterator, bool> emplace(Name&& name, Arguments&&... arguments)
    {
        if (const size_type known = PositionOf(name); known != size()) {
            return {begin() + static_cast<difference_type>(known), false};
        }
        if (size() == MostMembers) {
            throw std::length_error("a JSON object cannot hold more members");
        }
        _members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Name>(name)),
                              std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        try {
            AddToIndex(size() - 1);
        } catch (...) {
            _members.pop_back();
            throw;
        }
        return {end() - 1, true};
    }

    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }

    template <class Iterator>
    void insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    template <JsonName Name>
    size_type erase(const Name& name)
    {
        const size_type position = PositionOf(name);
        if (position == size()) {
            return 0;
        }
        erase(begin() + static_cast<difference_type>(position));
        return 1;
    }

    iterator erase(const_iterator position) { return erase(position, std::next(position)); }

    iterator erase(const_iterator first, const_iterator last)
    {
        const auto offset = first - cbegin();
        // The names are constant, so the members after the gap cannot be assigned into it; they are rebuilt there.
        Members kept(_members.get_allocator());
        kept.reserve(size() - static_cast<size_type>(last - first));
        for (auto member = begin(); member != end(); ++member) {
            if (member < begin() + (first - cbegin()) || member >= begin() + (last - cbegin())) {
                kept.emplace_back(member->first, std::move(member->second));
            }
        }
        _members.swap(kept);
        Reindex();
        return begin() + offset;
    }

    void clear() noexcept
    {
        _members.clear();
        _index.clear();
    }

    /// Members compare in order, so the same members in another order make another object.
    friend bool operator==(const JsonObject& left, const JsonObject& right) noexcept
    {
        return left._members == right._members;
    }

    friend std::partial_ordering operator<=>(const JsonObject& left, const JsonObject& right) noexcept
    {
        return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                      [](const value_type& one, const value_type& other) {
                                                          const std::partial_ordering names = one.first <=> other.first;
                                                          return names != 0 ? names : one.second <=> other.second;
                                                      });
    }

private:
    /// Up to this many, a look along the names is quicker than the tree.
    static constexpr size_type MostUnindexed = 8;
    static constexpr size_type MostMembers = std::numeric_limits<std::uint32_t>::max();

    /// `size()` when the name is not there.
    template <JsonName Name>
    size_type PositionOf(const Name& name) const
    {
        const std::string_view wanted(name);
        if (_index.empty()) {
            for (size_type position = 0; position < size(); ++position) {
                if (std::string_view(_members[position].first) == wanted) {
                    return position;
                }
            }
            return size();
        }
        const auto found = _index.find(wanted);
        return found == _index.end() ? size() : found->second;
    }

    void AddToIndex(size_type position)
    {
        if (!_index.empty()) {
            _index.emplace(_members[position].first, static_cast<std::uint32_t>(position));
        } else if (size() > MostUnindexed) {
            Reindex();
        }
    }

    /// Should it run out of memory, the names are looked along, slowly but rightly.
    void Reindex()
    {
        _index.clear();
        if (size() > MostUnindexed) {
            NameIndex index;
            for (size_type position = 0; position < size(); ++position) {
                index.emplace(_members[position].first, static_cast<std::uint32_t>(position));
            }
            _index.swap(index);
        }
    }

    Members _members;
    /// Empty while there are few members.
    NameIndex _index;
};

}  // namespace Velmora
