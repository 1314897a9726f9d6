// Moves slow work off the main thread, and its results back.
#pragma once

#include "platform/base/Service.h"

#include <functional>
#include <memory>

namespace Velmora::Platform {

class Workers : public Service<Workers> {
public:
    using Action = std::function<void()>;

    Workers();
    /// Finishes every waiting task, so no save is lost at exit. Actions still waiting for the main thread are dropped.
    ~Workers();

    /// Runs a task in the background. Tasks run one at a time in the order given, so two writes of a file never race.
    /// `then` follows on the main thread in a later frame.
    void Run(Action task, Action then = {});

    /// Queues an action for the start of the next frame. Safe on any thread.
    void PostToMain(Action action);

    /// Runs the actions queued so far; those that they queue wait for the next call. Once a frame, on the main thread.
    void Dispatch();

    /// Blocks until every task given so far has finished.
    void WaitUntilIdle();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Velmora::Platform
