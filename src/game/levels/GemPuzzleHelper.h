// Decides which levels carry gems: every boss, and two chosen by chance in each stage of five classic levels.
#pragma once

namespace Velmora {

class GameData;

namespace GemPuzzleHelper {

/// The classic index at which the first stage starts.
inline constexpr int START_PUZZLE_INDEX = 2;
inline constexpr int COUNT_OF_STAGE = 5;

/// At the start of a stage, takes up its saved choice or makes one. The choice is held for as long as the game runs,
/// so after a restart in mid-stage the rest of that stage has no gems.
void InitGemPuzzle(const GameData& run);
/// Chooses and saves the gem levels of the stage that starts with this run.
void RandomGemPuzzle(const GameData& run);

bool IsGemPuzzle(const GameData& run);
int GetGemCount(const GameData& run);
/// Up to three, by the number of cars; 0 for a classic level.
int GetBossGemCount(const GameData& run);

}  // namespace GemPuzzleHelper
}  // namespace Velmora
