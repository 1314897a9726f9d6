// The players and the stretches of play that the sections measure.
#pragma once

#include "remote/RemoteGame.h"

namespace Velmora::Benchmark {

/// The level number of the boss with the most cars.
int LargestBoss();

/// A rich player at that level, who has all but finished the first scene of the city.
GameStart Veteran(int level);
/// The same, who is first invited to the mini-game.
GameStart InvitedVeteran(int level);

/// Makes the first few of the solver's moves.
void PlaySomeMoves(RemoteGame& game);
/// Swipes every car that has a way out, each right after the last, and watches them go.
void RushOut(RemoteGame& game);

/// Drags a finger in circles.
void DragAround(RemoteGame& game);

void EnterMiniGame(RemoteGame& game);
/// Taps quickly until the car is a wreck.
void PunchCar(RemoteGame& game);

}  // namespace Velmora::Benchmark
