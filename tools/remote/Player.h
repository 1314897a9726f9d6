// Plays the built-in levels through the driver, as a player would who knows the solution.
#pragma once

#include "levels/solve/Lot.h"
#include "remote/RemoteGame.h"

namespace Velmora::Player {

/// The level number, as in the save's "lv", of "classic-22" or "boss-3".
int NumberOf(std::string_view levelName);
const Puzzle& LevelAt(int number);

/// The start of a player who has won every level before that one.
GameStart StartAt(int number);

/// Closes an ad, accepts a boss's challenge, declines every offer, and waits until the level takes swipes.
void EnterLevel(RemoteGame& game);
void Swipe(RemoteGame& game, int car, Orientation direction);
/// Waits for a safe moment, swipes, and waits until the car is on the road or has settled.
void Play(RemoteGame& game, const Levels::Move& move);
/// The solver's moves for the level as it stands now.
std::vector<Levels::Move> Plan(RemoteGame& game);
/// Makes them until the last car is on the road.
void ClearLot(RemoteGame& game);
/// Takes what the win panel gives without a video, and waits until the next level has been built.
void LeaveWinPanel(RemoteGame& game);
/// Enters, clears and leaves.
void WinLevel(RemoteGame& game);
/// Goes from the level that is opening to the city.
void EnterCity(RemoteGame& game);

}  // namespace Velmora::Player
