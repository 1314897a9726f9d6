// A downloaded level package, opened and played from the way the store does it once the download has succeeded.
#include "engine/assets/AssetBundle.h"
#include "engine/base/Random.h"
#include "fuzz/FuzzTarget.h"
#include "game/levels/PuzzlePackage.h"
#include "game/levels/Soundness.h"

#include <limits>

namespace Velmora::Fuzz {

VELMORA_FUZZ_TARGET(LevelPackage)(std::string_view bytes)
{
    const Random chance(1);
    const std::optional<PuzzlePackage> package =
        PuzzlePackage::Open(AssetBundle::LoadFromMemory("puzzles", Bytes(bytes.begin(), bytes.end())), 47);
    if (!package) {
        return;
    }
    const PuzzlePkg& catalogue = package->Catalogue();
    Require(!Soundness::FindFault(catalogue), "an unsound catalogue was opened");

    // The first levels, each boss's neighbours, and numbers far past the end.
    std::vector<int> numbers{0, 1, 2, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (std::int64_t boss = 0; boss < 3; ++boss) {
        const std::int64_t number = catalogue.bossBeginIndex + boss * (catalogue.bossInterval + std::int64_t{1});
        for (std::int64_t near = number - 1; near <= number + 1; ++near) {
            if (std::in_range<int>(near)) {
                numbers.push_back(static_cast<int>(near));
            }
        }
    }
    for (const int number : numbers) {
        const PuzzleIndex index = package->GetPuzzleIndex(number);
        Require(index.GlobalIndex == std::max(number, 0) && index.Index >= 0 && index.Index <= index.GlobalIndex,
                "level {} is {}", number, index.ToString());
        if (const std::optional<Puzzle> puzzle = package->LoadPuzzle(number)) {
            Require(!Soundness::FindFault(*puzzle), "level {} is unsound", number);
            Require(puzzle->Index == index, "level {} is given as {}", number, puzzle->Index.ToString());
        }
    }
}

}  // namespace Velmora::Fuzz
