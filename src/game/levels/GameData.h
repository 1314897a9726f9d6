// One run at the player's current level. It outlives the level's scene, so a replay or a trip to the city continues it.
#pragma once

#include "game/levels/Puzzle.h"

#include <memory>

namespace Velmora {

class GameData {
public:
    /// The run in progress; if there is none, a new one at the level that the player has reached.
    static std::shared_ptr<GameData> Current();
    /// Whoever holds the run can still read it.
    static void ClearCurrent();

    /// Counts the gems that an earlier run at this level was paid, if the game ended before that run did.
    explicit GameData(Velmora::Puzzle puzzle);

    const Velmora::Puzzle Puzzle;
    int FailCount = 0;
    int ReviveCount = 0;
    int ReplayCount = 0;
    /// How many times a car was set moving.
    int StepCount = 0;
    /// Kept with the gem balance, so that a gem paid is not offered again when the game starts anew at this level.
    int ClaimedGemCount = 0;
    /// Seconds of play.
    float Duration = 0;

    /// True until the level has been built once.
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }

    const PuzzleIndex& Index() const { return Puzzle.Index; }
    bool IsBoss() const { return Puzzle.Index.IsBoss; }
    std::string DisplayName() const { return Puzzle.GetDisplayName(); }

    bool IsGemPuzzle() const;
    /// How many gems the level carries if it is a gem level.
    int GetGemCount() const;
    /// Pays gems of this level, and counts them.
    void PayGems(int count);

private:
    bool _isNew = true;
};

}  // namespace Velmora
