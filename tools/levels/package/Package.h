// A level package with all its levels in memory, and its ZIP file.
#pragma once

#include "game/levels/Puzzle.h"
#include "platform/base/Bytes.h"

#include <filesystem>

namespace Velmora::Levels {

/// Where a level lies in the package.
struct Place {
    bool IsBoss = false;
    int Index = 0;
};

struct Package {
    int BossBegin = 0;
    int BossInterval = 0;
    std::vector<Puzzle> Classics;
    std::vector<Puzzle> Bosses;

    /// The level that `LevelName` gives this name. Throws when there is none.
    const Puzzle& Level(std::string_view name) const;

    /// The place of the level that the game plays as that level number, counted from 0 as the save counts them. It
    /// may lie past the end of its list.
    Place PlaceOf(int number) const;

    bool operator==(const Package&) const = default;
};

/// "classic-1" for the first classic level, "boss-12" for the twelfth boss: counted as the game's captions count.
std::string LevelName(bool isBoss, int index);

/// The bytes of its file: always the same for the same package.
Bytes PackPackage(const Package& package);

/// Both throw `std::runtime_error`.
void WritePackage(const Package& package, const std::filesystem::path& file);
Package ReadPackage(const std::filesystem::path& file);

}  // namespace Velmora::Levels
