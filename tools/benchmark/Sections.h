// The benchmark's sections. Each plays games of its own, and prints one table.
#pragma once

#include "benchmark/Bench.h"

namespace Velmora::Benchmark {

/// From the launch to the first swipe that a new player can make.
void MeasureStart(Bench& bench);
/// The busiest scenes against the reference frame.
void MeasureFrames(Bench& bench);
/// The update's cost, from the smallest lot to the largest.
void MeasureCars(Bench& bench);
/// The longest frame while a level, panel or scene opens.
void MeasureOpenings(Bench& bench);
/// Memory and live objects, level after level.
void MeasureMemory(Bench& bench);
/// The longest frame while the game takes answers as large as a broken or hostile server might send.
void MeasureAnswers(Bench& bench);

}  // namespace Velmora::Benchmark
