// The colour for the slot whose material has a given name, and what the last matching made of it.
#pragma once

#include "Script/Utils/Materials/MaterialCompEx.h"

#include <vector>

namespace Velmora::Script::Utils {

struct ColorSet {
    static constexpr int NotFound = -1;

    bool IsFounded() const { return FoundedIndex != NotFound; }
    ColorSet Clone() const { return {MatName, ColorMat, FoundedIndex, IsSet}; }
    /// Due before each matching.
    void Reset() { *this = {MatName, ColorMat}; }

    /// An empty name never matches.
    std::string MatName;
    std::shared_ptr<MaterialCompEx> ColorMat;
    int FoundedIndex = NotFound;
    /// Its snapshot was applied.
    bool IsSet = false;
    bool IsProcessed = false;
};

/// Shared with the setter, so that the owner can read the results back.
using ColorSetList = std::shared_ptr<std::vector<ColorSet>>;

}  // namespace Velmora::Script::Utils
