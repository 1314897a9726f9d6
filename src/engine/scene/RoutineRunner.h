// Holds every started routine and resumes those whose wait is over.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "platform/base/Service.h"

#include <cstdint>
#include <vector>

namespace Velmora {

enum class RoutinePhase { Frame, EndOfFrame };

/// A started routine, with all those it awaits.
struct RoutineState {
    Routine Outermost;
    std::coroutine_handle<> Waiting;
    ObjectId Owner;

    RoutinePhase Phase = RoutinePhase::Frame;
    std::int64_t NotBeforeFrame = 0;
    std::function<bool()> Condition;

    bool IsExecuting = false;
    bool HasEnded = false;

    /// A routine that ends itself runs on to its next wait, and is let go of there.
    void End();
};

class RoutineRunner final : public Service<RoutineRunner> {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, ObjectId owner);
    void StopAll(ObjectId owner);
    void Run(RoutinePhase phase);

    int LiveCount() const;

private:
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace Velmora
