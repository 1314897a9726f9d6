// Random numbers that are the same on every machine, which the standard library's distributions are not.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace Velmora::Levels {

class Dice {
public:
    /// Dice whose keys differ anywhere are unrelated.
    explicit Dice(std::initializer_list<std::uint64_t> keys)
    {
        for (const std::uint64_t key : keys) {
            _state = Next() ^ key;
        }
    }

    /// Both bounds are included.
    int Roll(int low, int high) { return low + static_cast<int>(Next() % static_cast<unsigned>(high - low + 1)); }

    bool Chance(int percent) { return Roll(1, 100) <= percent; }

    template <class List>
    auto Pick(const List& list)
    {
        return std::data(list)[Roll(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// One of a list of items that have a `Weight`, in proportion to it. Some weight must be above 0.
    template <class List>
    auto PickWeighted(const List& list)
    {
        int total = 0;
        for (const auto& item : list) {
            total += item.Weight;
        }
        auto item = std::begin(list);
        for (int rest = Roll(1, total); rest > item->Weight; ++item) {
            rest -= item->Weight;
        }
        return *item;
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[Roll(0, last)]);
        }
    }

private:
    /// SplitMix64.
    std::uint64_t Next()
    {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state = 0;
};

}  // namespace Velmora::Levels
