/*
 * Suspends a coroutine in one frame and has it picked up in a later one. The waits schedule
 * nothing themselves: they note in a shared `RoutineState` which coroutine waits, in which phase,
 * from which frame and on what condition, for `RoutineRunner` to read. Awaiting a routine hands
 * that state down, and finishing hands control back up.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "platform/base/Clock.h"

namespace Velmora {
namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of frames long.
constexpr double Tolerance = 1e-5;

void WaitForLaterFrame(Routine::Handle routine, std::function<bool()> condition)
{
    RoutineState& state = *routine.promise().State;
    state.Waiting = routine;
    state.Phase = RoutinePhase::Frame;
    state.NotBeforeFrame = Time::FrameCount() + 1;
    state.Condition = std::move(condition);
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old coroutine is destroyed only when `previous` goes, with the new handle already in
    // place. Assigning a routine to itself changes nothing.
    const Routine previous(std::exchange(_handle, std::exchange(other._handle, {})));
    return *this;
}

Routine::~Routine()
{
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle caller)
{
    // A wait inside the awaited routine must land in the state the runner holds, and its end must
    // find the way back to `caller`.
    _handle.promise().State = caller.promise().State;
    _handle.promise().Caller = caller;
    return _handle;
}

void Routine::await_resume() const
{
    if (_handle && _handle.promise().Failure) {
        std::rethrow_exception(_handle.promise().Failure);
    }
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && !state->HasEnded;
}

void RoutineHandle::Stop()
{
    if (const auto state = _state.lock()) {
        state->End();
    }
}

void NextFrame::await_suspend(Routine::Handle routine) const
{
    WaitForLaterFrame(routine, nullptr);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const
{
    RoutineState& state = *routine.promise().State;
    state.Waiting = routine;
    state.Phase = RoutinePhase::EndOfFrame;
    // The current frame already counts here, so this frame's end-of-frame pass can resume it.
    state.NotBeforeFrame = Time::FrameCount();
    state.Condition = nullptr;
}

void Seconds::await_suspend(Routine::Handle routine) const
{
    // Begun at 2.0, a wait of 0.5 is due at 2.49999, so a clock that has added up to 2.4999999
    // ends it.
    const double due = FrameClock::Get().GameTime() + _duration - Tolerance;
    WaitForLaterFrame(routine, [due] { return FrameClock::Get().GameTime() >= due; });
}

void RealSeconds::await_suspend(Routine::Handle routine) const
{
    const double due = Platform::Clock::Get().Elapsed() + _duration - Tolerance;
    WaitForLaterFrame(routine, [due] { return Platform::Clock::Get().Elapsed() >= due; });
}

void Until::await_suspend(Routine::Handle routine)
{
    WaitForLaterFrame(routine, std::move(_condition));
}

}  // namespace Velmora
