// Solves every level of a package and measures the whole against what the game expects of it.
#pragma once

#include "levels/package/Package.h"

namespace Velmora::Levels {

/// The share of the lot under cars, in percent.
int Cover(const Puzzle& puzzle);

struct Report {
    std::vector<std::string> Figures;
    /// Unfair or repeated levels. With any of these, no figures are taken.
    std::vector<std::string> Faults;
    /// Figures that miss the aims of the built-in package.
    std::vector<std::string> Misses;
};

Report CheckPackage(const Package& package);

}  // namespace Velmora::Levels
