// Calls back on the main thread after a wait in real time, whatever the scenes and game time do meanwhile.
#pragma once

#include "engine/scene/Routine.h"

namespace Velmora::ScheduleThread {

/// Stopping the handle calls the wait off.
RoutineHandle Delay(float second, std::function<void()> callback);

}  // namespace Velmora::ScheduleThread
