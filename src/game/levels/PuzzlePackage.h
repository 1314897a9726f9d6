// A level package that has been opened and whose catalogue is sound. Its levels are read, and checked, one at a time.
#pragma once

#include "game/levels/Puzzle.h"
#include "game/levels/PuzzlePkg.h"

#include <memory>

namespace Velmora {

class AssetBundle;

class PuzzlePackage {
public:
    /// None without a bundle, or when its catalogue is missing, unreadable or impossible.
    static std::optional<PuzzlePackage> Open(std::shared_ptr<AssetBundle> bundle, std::uint32_t dataVersion);

    const PuzzlePkg& Catalogue() const { return _catalogue; }
    std::uint32_t DataVersion() const { return _dataVersion; }

    /// Which classic or boss level a level number stands for.
    PuzzleIndex GetPuzzleIndex(int globalIndex) const;

    /// None, with a line in the log, for a level that is missing, unreadable or impossible.
    std::optional<Puzzle> LoadPuzzle(int globalIndex) const;

private:
    PuzzlePackage(std::shared_ptr<AssetBundle> bundle, PuzzlePkg catalogue, std::uint32_t dataVersion);

    std::shared_ptr<AssetBundle> _bundle;
    PuzzlePkg _catalogue;
    std::uint32_t _dataVersion;
};

}  // namespace Velmora
