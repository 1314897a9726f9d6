/*
 * Starts a coroutine on `Managers` that waits in real seconds, calls back once and ends.
 */
#include "ads/handler/ScheduleThread.h"

#include "core/startup/Managers.h"

namespace Velmora::ScheduleThread {

namespace {

// Parameters are taken by value, because the coroutine outlives the call to `Delay`.
Routine CallLater(float second, std::function<void()> callback)
{
    co_await RealSeconds(second);
    callback();
}

}  // namespace

RoutineHandle Delay(float second, std::function<void()> callback)
{
    return Managers::Instance().StartRoutine(CallLater(second, std::move(callback)));
}

}  // namespace Velmora::ScheduleThread
