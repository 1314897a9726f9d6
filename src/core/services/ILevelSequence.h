// What the core asks of the level store. `PuzzleStore` implements it.
#pragma once

namespace Velmora {

class ILevelSequence {
public:
    /// How many of the level numbers from 0 to `globalIndex` are boss levels, by the rule of the package in use.
    virtual int CountBossLevelsUpTo(int globalIndex) = 0;

protected:
    ~ILevelSequence() = default;
};

}  // namespace Velmora
