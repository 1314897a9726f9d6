/*
 * Moves queued loads on by one step a frame. `Start` only queues; `Update` hands each operation
 * that still has holders to `Advance`, whose step ends in `Succeed` or `Fail`, and the listeners
 * are told right after.
 */
#include "engine/assets/LoadQueue.h"

#include "platform/base/Log.h"

namespace Velmora {

void Operation::Succeed(std::any result)
{
    IsDone = true;
    // With no holders left nobody can take the result, so it is freed at once.
    Result = Holders > 0 ? std::move(result) : std::any();
}

void Operation::Fail(std::string error)
{
    IsDone = true;
    Error = std::move(error);
}

Handle LoadQueue::Start(std::string name, std::function<void(Operation&)> step)
{
    const auto operation = std::make_shared<Operation>();
    operation->Name = std::move(name);
    operation->Step = std::move(step);
    Add(operation);
    return Handle(operation);
}

void LoadQueue::Advance(const std::shared_ptr<Operation>& operation)
{
    // Taken out while it runs, because the hooks that it sets off may wait on this very handle.
    if (auto step = std::exchange(operation->Step, {})) {
        try {
            step(*operation);
        } catch (const std::exception& error) {
            Log::Error("Cannot load {}: {}", operation->Name, error.what());
            operation->Fail(error.what());
        }
        if (!operation->IsDone) {
            operation->Step = std::move(step);
        }
    }
    if (operation->IsDone) {
        // Emptied before the emit, so that advancing a finished operation again tells nobody
        // twice.
        std::exchange(operation->Completed, {}).Emit(Handle(operation));
    }
}

void LoadQueue::Update()
{
    std::vector<std::shared_ptr<Operation>> unfinished;
    // Swapped out because steps and listeners may add loads meanwhile; those wait for the next
    // `Update`.
    for (const auto& operation : std::exchange(_waiting, {})) {
        if (operation->Holders > 0) {
            Advance(operation);
        }
        if (operation->Holders > 0 && !operation->IsDone) {
            unfinished.push_back(operation);
        }
    }
    // Older loads go in front of the ones added during the loop, which keeps the starting order.
    _waiting.insert(_waiting.begin(), unfinished.begin(), unfinished.end());
}

}  // namespace Velmora
