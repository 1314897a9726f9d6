// Makes levels: drafts many for each place in the sequence, and keeps the one closest to its plan.
#pragma once

#include "levels/package/Package.h"

#include <cstdint>
#include <filesystem>

namespace Velmora::Levels {

struct GeneratorOptions {
    std::uint64_t Seed = 1;
    /// Drawings in it named "classic-1.txt", "boss-12.txt" and so on take those places.
    std::filesystem::path HandmadeFolder;
    int Classics = 0;
    int Bosses = 0;
    /// The package does not depend on it.
    int Threads = 1;
};

Package GeneratePackage(const GeneratorOptions& options);

}  // namespace Velmora::Levels
