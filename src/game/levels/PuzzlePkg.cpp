#include "game/levels/PuzzlePkg.h"

#include "engine/base/Random.h"

namespace Velmora {
namespace {

/// The late levels of a long list, which a player who has finished it is given again.
struct Tail {
    int LongList;
    int First;
    /// The very last were played a moment ago.
    int LeftOut;
};

constexpr Tail ClassicTail{.LongList = 5000, .First = 5000, .LeftOut = 100};
constexpr Tail BossTail{.LongList = 1000, .First = 900, .LeftOut = 10};

std::optional<int> IdAt(const std::vector<int>& ids, int index, Tail tail)
{
    const int count = static_cast<int>(ids.size());
    if (index >= 0 && index < count) {
        return ids[index];
    }
    if (count == 0) {
        return std::nullopt;
    }
    const bool hasTail = count >= tail.LongList && count - tail.LeftOut > tail.First;
    return ids[hasTail ? Random::Range(tail.First, count - tail.LeftOut) : Random::Range(0, count)];
}

}  // namespace

std::optional<int> PuzzlePkg::GetClassicId(int classicIndex) const
{
    return IdAt(classicIds, classicIndex, ClassicTail);
}

std::optional<int> PuzzlePkg::GetBossId(int bossIndex) const
{
    return IdAt(bossIds, bossIndex, BossTail);
}

}  // namespace Velmora
