/*
 * Implements handles as views of a shared Operation. The count of holders, changed by Acquire and
 * Release, decides whether a handle is valid; it is separate from the shared pointer that keeps
 * the Operation in memory. When the count reaches zero, the result and listeners are dropped and
 * every handle to that Operation turns invalid, though its name and error can still be read.
 */
#include "engine/assets/Handle.h"

#include "engine/assets/LoadQueue.h"
#include "platform/base/Log.h"

namespace Velmora {
namespace {

const std::string NoText;

/// One listener's exception must not cost the others their turn.
Handle::Callback Contained(Handle::Callback callback)
{
    return [callback = std::move(callback)](const Handle& handle) {
        try {
            callback(handle);
        } catch (const std::exception& error) {
            Log::Error("After loading {}: {}", handle.Name(), error.what());
        }
    };
}

}  // namespace

bool Handle::IsValid() const
{
    return _operation && _operation->Holders > 0;
}

bool Handle::IsDone() const
{
    // An invalid handle counts as done, so that code polling it does not wait forever. Succeeded
    // tells the difference.
    return !IsValid() || _operation->IsDone;
}

bool Handle::Succeeded() const
{
    return AnyResult().has_value();
}

float Handle::Progress() const
{
    return IsDone() ? 1 : _operation->Progress;
}

const std::string& Handle::Name() const
{
    return _operation ? _operation->Name : NoText;
}

const std::string& Handle::Error() const
{
    return _operation ? _operation->Error : NoText;
}

const std::any& Handle::AnyResult() const
{
    static const std::any nothing;
    return IsValid() ? _operation->Result : nothing;
}

std::shared_ptr<Asset> Handle::Result() const
{
    // The cast needs exactly this stored type, so a handle to locations or to a download gives
    // null here.
    const auto* asset = std::any_cast<std::shared_ptr<Asset>>(&AnyResult());
    return asset ? *asset : nullptr;
}

std::shared_ptr<Asset> Handle::Wait() const
{
    // Listeners run by the queue may reassign or destroy this handle; the copy keeps the operation
    // reachable until the result is read.
    const Handle self = *this;
    if (self.IsValid()) {
        LoadQueue::Advance(self._operation);
    }
    return self.Result();
}

Signal<const Handle&>* Handle::AwaitCompletion() const
{
    if (!IsValid()) {
        return nullptr;
    }
    // A finished operation goes to the queue again, as a listener connected only now would have
    // missed its completion.
    if (_operation->IsDone) {
        LoadQueue::Get().Add(_operation);
    }
    return &_operation->Completed;
}

void Handle::OnCompleted(Callback callback) const
{
    if (IsValid()) {
        // The operation itself serves as the owner when the caller names none.
        OnCompleted(_operation.get(), std::move(callback));
    }
}

void Handle::OnCompleted(const Object* owner, Callback callback) const
{
    if (auto* completed = AwaitCompletion()) {
        completed->Connect(owner, Contained(std::move(callback)));
    }
}

Connection Handle::Subscribe(Callback callback) const
{
    auto* completed = AwaitCompletion();
    return completed ? completed->Connect(Contained(std::move(callback))) : Connection();
}

void Handle::Acquire() const
{
    if (IsValid()) {
        ++_operation->Holders;
    }
}

void Handle::Release() const
{
    // Keeps the operation alive to the end, even if the callback below destroys this handle.
    const std::shared_ptr<Operation> operation = _operation;
    // The validity check keeps surplus releases from taking the count below zero.
    if (IsValid() && --operation->Holders == 0) {
        operation->Completed.Clear();
        operation->Result.reset();
        // The callback is taken out before it runs, so it cannot run twice, and what it captured
        // is freed on leaving this block.
        if (const auto onReleased = std::exchange(operation->OnReleased, {})) {
            onReleased();
        }
    }
}

}  // namespace Velmora
