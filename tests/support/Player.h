// Plays the built-in levels through the driver, as a player would who knows the solution.
#pragma once

#include "levels/solve/Lot.h"
#include "support/Driver.h"

namespace Velmora::Player {

/// The level number, as in the save's "lv", of "classic-22" or "boss-3".
int NumberOf(std::string_view levelName);
const Puzzle& LevelAt(int number);

/// The start of a player who has won every level before that one.
GameStart StartAt(int number);

/// Closes an ad, accepts a boss's challenge, declines every offer, and waits until the level takes swipes.
void EnterLevel(Driver& game);
void Swipe(Driver& game, int car, Orientation direction);
/// Waits for a safe moment, swipes, and waits until the car is on the road or has settled.
void Play(Driver& game, const Levels::Move& move);
/// Makes the solver's moves until the last car is on the road.
void ClearLot(Driver& game);
/// Takes what the win panel gives without a video, and waits until the next level has been built.
void LeaveWinPanel(Driver& game);
/// Enters, clears and leaves.
void WinLevel(Driver& game);

}  // namespace Velmora::Player
