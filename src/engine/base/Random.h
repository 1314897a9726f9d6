// Chance that comes out the same on every machine for the same seed.
#pragma once

#include "platform/base/Service.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace Velmora {

/// SplitMix64. The standard distributions differ between libraries, so the ranges are our own too.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

    /// In [min, max); `min` when that is empty.
    int Range(int min, int max)
    {
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return max <= min ? min : static_cast<int>(min + static_cast<std::int64_t>((Next() >> 32) * span >> 32));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// `items` must not be empty.
    template <class Items>
    decltype(auto) Pick(Items&& items)
    {
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items)
    {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    std::uint64_t _state;
};

/// The game's own stream of chance.
class Random final : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    static RandomGenerator& Generator() { return Get()._generator; }

    static float Value() { return Generator().Value(); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static float Range(float min, float max) { return Generator().Range(min, max); }

    template <class Items>
    static decltype(auto) Pick(Items&& items)
    {
        return Generator().Pick(items);
    }

    template <class Items>
    static void Shuffle(Items& items)
    {
        Generator().Shuffle(items);
    }

private:
    RandomGenerator _generator;
};

}  // namespace Velmora
