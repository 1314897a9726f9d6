// The loads in progress, which the engine moves on at the start of each frame.
#pragma once

#include "engine/assets/Handle.h"
#include "platform/base/Service.h"

#include <vector>

namespace Velmora {

/// The state behind a handle.
struct Operation : Object {
    void Succeed(std::any result);
    void Fail(std::string error);

    std::string Name;
    /// Called once a frame, and when the handle is waited on, until it has called `Succeed` or `Fail`.
    std::function<void(Operation&)> Step;
    std::function<void()> OnReleased;

    int Holders = 1;
    bool IsDone = false;
    /// The operation stops short of its last step while this is set.
    bool IsHeld = false;
    float Progress = 0;
    std::any Result;
    std::string Error;
    Signal<const Handle&> Completed;
};

class LoadQueue final : public Service<LoadQueue> {
public:
    Handle Start(std::string name, std::function<void(Operation&)> step);

    /// Has the operation advanced in the next frame.
    void Add(std::shared_ptr<Operation> operation) { _waiting.push_back(std::move(operation)); }

    /// Takes the operation one step further, and tells its listeners if it is then done.
    static void Advance(const std::shared_ptr<Operation>& operation);

    /// Advances what was started before this call, in the order it was started.
    void Update();

private:
    std::vector<std::shared_ptr<Operation>> _waiting;
};

}  // namespace Velmora
