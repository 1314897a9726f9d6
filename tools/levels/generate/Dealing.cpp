#include "levels/generate/Dealing.h"

#include "levels/check/Paints.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace Velmora::Levels {
namespace {

/// How far a car of a classic level may move from its place in the sweep, tried in turn until one is enough. A car
/// drops 0.04 s after the one before it, so three places early or late still look in step with its row.
constexpr std::array SweepReaches{3, 4, 6, 9};
/// A level is dealt well enough once no palette shows more alike pairs than this.
constexpr int FewEnough = 1;
/// Swaps tried for each car before the search settles for the best order it has seen.
constexpr int SwapsPerCar = 3000;
/// The chance, in percent, of keeping a swap that makes one more pair alike, so that the search can leave a dead end.
/// It falls to none over the search.
constexpr int UphillChance = 8;

class Dealer {
public:
    /// A car may move `reach` places from where it stands.
    Dealer(const Puzzle& level, int reach)
        : _reach(reach), _place(level.Cars.size()), _carAt(level.Cars.size()), _neighbours(level.Cars.size())
    {
        const int count = static_cast<int>(level.Cars.size());
        std::iota(_place.begin(), _place.end(), 0);
        std::iota(_carAt.begin(), _carAt.end(), 0);
        for (const Contact& contact : ContactsOf(level)) {
            _neighbours[contact.First].push_back(contact.Second);
            _neighbours[contact.Second].push_back(contact.First);
        }
        for (int distance = 0; distance < count; ++distance) {
            _clashes.push_back(static_cast<int>(
                std::ranges::count_if(PaletteSizes, [&](int size) { return distance > 0 && distance % size == 0; })));
        }
    }

    /// The best order found: for each new place, the car's old one.
    std::vector<int> Run(Dice& dice)
    {
        const int count = static_cast<int>(_place.size());
        int clashes = 0;
        for (int car = 0; car < count; ++car) {
            clashes += ClashesOf(car);
        }
        // Each pair was counted from both ends.
        clashes /= 2;
        std::vector<int> best = _carAt;
        int fewest = clashes;
        const int swaps = SwapsPerCar * count;
        for (int i = 0; i < swaps && fewest > 0; ++i) {
            // Cars are named by the places they started from.
            const int car = dice.Roll(0, count - 1);
            const int other = _carAt[dice.Roll(std::max(0, car - _reach), std::min(count - 1, car + _reach))];
            if (other == car || std::abs(_place[car] - other) > _reach) {
                continue;
            }
            const int before = ClashesOf(car) + ClashesOf(other);
            Swap(car, other);
            const int change = ClashesOf(car) + ClashesOf(other) - before;
            const int chance = UphillChance * (swaps - i) / swaps;
            if (change > 1 || (change == 1 && !dice.Chance(chance))) {
                Swap(car, other);
                continue;
            }
            clashes += change;
            if (clashes < fewest) {
                fewest = clashes;
                best = _carAt;
            }
        }
        return best;
    }

private:
    void Swap(int car, int other)
    {
        std::swap(_place[car], _place[other]);
        _carAt[_place[car]] = car;
        _carAt[_place[other]] = other;
    }

    /// Counted once for each palette under which the car and a neighbour look alike.
    int ClashesOf(int car) const
    {
        int clashes = 0;
        for (const int neighbour : _neighbours[car]) {
            clashes += _clashes[std::abs(_place[car] - _place[neighbour])];
        }
        return clashes;
    }

    int _reach;
    /// Each car's place now, and the car at each place.
    std::vector<int> _place;
    std::vector<int> _carAt;
    std::vector<std::vector<int>> _neighbours;
    /// By distance between two places: the palettes under which cars that far apart look alike.
    std::vector<int> _clashes;
};

Puzzle Reordered(const Puzzle& level, const std::vector<int>& order)
{
    Puzzle reordered = level;
    std::ranges::transform(order, reordered.Cars.begin(), [&](int car) { return level.Cars[car]; });
    return reordered;
}

}  // namespace

void DealPaints(Puzzle& level, Drop drop, Dice& dice)
{
    const int count = static_cast<int>(level.Cars.size());
    if (drop == Drop::FromCentre) {
        level = Reordered(level, Dealer(level, count).Run(dice));
        return;
    }
    // The least freedom that does; the last resort is none of the sweep.
    std::optional<std::pair<int, Puzzle>> best;
    for (const int reach : SweepReaches) {
        Puzzle dealt = Reordered(level, Dealer(level, reach).Run(dice));
        const int alike = WorstAlikeCount(ContactsOf(dealt));
        if (alike <= FewEnough) {
            level = std::move(dealt);
            return;
        }
        if (!best || alike < best->first) {
            best.emplace(alike, std::move(dealt));
        }
    }
    level = std::move(best->second);
}

}  // namespace Velmora::Levels
