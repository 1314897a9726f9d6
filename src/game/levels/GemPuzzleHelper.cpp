/*
 * Settles which classic levels carry a gem and how many gems a boss is worth. When a new run opens
 * a stage, its choice is restored from the player's data or drawn afresh, then held in one list in
 * memory. Later questions about classic levels read that list, so the stage must be initialised
 * before them; bosses do not depend on it.
 */
#include "game/levels/GemPuzzleHelper.h"

#include "Script/Utils/Global/TextUtils.h"
#include "core/player/UserDataManager.h"
#include "core/startup/Managers.h"
#include "engine/base/Random.h"
#include "game/levels/GameData.h"

#include <numeric>

namespace Velmora::GemPuzzleHelper {
namespace {

/// The cars that a boss needs for its first, second and third gem. Late bosses are more generous.
constexpr std::array CarsForGems{50, 54, 58};
constexpr std::array CarsForLateGems{38, 42, 46};
constexpr int FirstLateBoss = 1000;

/// The classic indices of the gem levels of the stage last started.
std::vector<int>& GemLevels()
{
    static std::vector<int> levels;
    return levels;
}

bool CanCarryAGem(const PuzzleIndex& index)
{
    return !index.IsBoss && index.GlobalIndex >= START_PUZZLE_INDEX;
}

}  // namespace

void InitGemPuzzle(const GameData& run)
{
    const int index = run.Index().Index;
    // Stages open at classic indices 2, 7, 12 and so on; a run anywhere else leaves the held
    // choice untouched.
    if (!CanCarryAGem(run.Index()) || (index - START_PUZZLE_INDEX) % COUNT_OF_STAGE != 0) {
        return;
    }
    const std::vector<int> saved = TextUtils::ParseInts(Managers::UserData().GemPuzzles().value_or(""));
    // The first saved number is the stage's opening index, which tells this stage's choice from
    // that of another.
    if (saved.size() > 2 && saved[0] == index) {
        GemLevels() = {saved[1], saved[2]};
    } else {
        RandomGemPuzzle(run);
    }
}

void RandomGemPuzzle(const GameData& run)
{
    const int start = run.Index().Index;
    std::array<int, COUNT_OF_STAGE> levels;
    std::iota(levels.begin(), levels.end(), start);
    Random::Shuffle(levels);
    // Two places of one shuffled run of indices can never name the same level.
    GemLevels() = {levels[0], levels[1]};
    Managers::UserData().SetGemPuzzles(TextUtils::FormatInts(std::array{start, levels[0], levels[1]}));
}

bool IsGemPuzzle(const GameData& run)
{
    return run.IsBoss() || (CanCarryAGem(run.Index()) && std::ranges::count(GemLevels(), run.Index().Index) > 0);
}

int GetGemCount(const GameData& run)
{
    return run.IsBoss() ? GetBossGemCount(run) : 1;
}

int GetBossGemCount(const GameData& run)
{
    if (!run.IsBoss()) {
        return 0;
    }
    const auto& thresholds = run.Index().Index < FirstLateBoss ? CarsForGems : CarsForLateGems;
    // A boss with 55 cars passes 50 and 54, so it gives 2 gems; from boss index 1000 on it gives
    // 3.
    return static_cast<int>(
        std::ranges::count_if(thresholds, [&](int cars) { return std::ssize(run.Puzzle.Cars) >= cars; }));
}

}  // namespace Velmora::GemPuzzleHelper
