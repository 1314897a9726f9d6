// The kinds of chance that making a level takes.
#pragma once

#include "engine/base/Random.h"

#include <initializer_list>

namespace Velmora::Levels {

class Dice : public RandomGenerator {
public:
    /// Dice whose keys differ anywhere are unrelated.
    explicit Dice(std::initializer_list<std::uint64_t> keys) : RandomGenerator(Mix(keys)) {}

    /// Both bounds are included.
    int Roll(int low, int high) { return Range(low, high + 1); }

    bool Chance(int percent) { return Roll(1, 100) <= percent; }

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

private:
    static std::uint64_t Mix(std::initializer_list<std::uint64_t> keys)
    {
        std::uint64_t seed = 0;
        for (const std::uint64_t key : keys) {
            seed = RandomGenerator(seed ^ key).Next();
        }
        return seed;
    }
};

}  // namespace Velmora::Levels
