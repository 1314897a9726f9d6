/*
 * Keeps a list of started routines and drives them from wait to wait. `Start` runs a routine to
 * its first wait, and `Run` resumes those that are due in its phase. An ended routine stays listed
 * until a `Run` has finished its pass, so indices hold while routines and destructors add to the
 * list.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Time.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

void RoutineState::End()
{
    HasEnded = true;
    // A coroutine in the middle of running cannot be destroyed; `Resume` calls this again once it
    // has suspended.
    if (!IsExecuting) {
        Condition = nullptr;
        Outermost = {};
    }
}

RoutineHandle RoutineRunner::Start(Routine routine, ObjectId owner)
{
    if (!routine._handle) {
        return {};
    }
    const auto state = std::make_shared<RoutineState>();
    routine._handle.promise().State = state.get();
    state->Waiting = routine._handle;
    state->Outermost = std::move(routine);
    state->Owner = owner;
    // Listed before it first runs, so that `StopAll` can reach it even from its own code.
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineRunner::StopAll(ObjectId owner)
{
    // By index, because the destructors of a routine's locals may start others.
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->Owner == owner) {
            _routines[i]->End();
        }
    }
}

void RoutineRunner::Run(RoutinePhase phase)
{
    const std::int64_t frame = Time::FrameCount();
    // The count is fixed first: routines started during the pass have just run and wait for the
    // next one.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        const bool isDue = !state.HasEnded && state.Phase == phase && frame >= state.NotBeforeFrame;
        if (isDue && (!state.Condition || state.Condition()) && !state.HasEnded) {
            Resume(state);
        }
    }
    std::erase_if(_routines, [](const auto& state) { return state->HasEnded; });
}

int RoutineRunner::LiveCount() const
{
    return static_cast<int>(std::ranges::count_if(_routines, [](const auto& state) { return !state->HasEnded; }));
}

void RoutineRunner::Resume(RoutineState& state)
{
    state.IsExecuting = true;
    state.Waiting.resume();
    state.IsExecuting = false;

    // Rethrows what the outermost routine failed with; `Failure` is still null while it merely
    // waits.
    try {
        state.Outermost.await_resume();
    } catch (const std::exception& error) {
        Log::Error("A routine failed: {}", error.what());
    }
    if (state.HasEnded || state.Outermost._handle.done()) {
        state.End();
    }
}

}  // namespace Velmora
