// Refers to a load that finishes in a later frame, or at once when it is waited on.
#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Signal.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Velmora {

class Node;
struct Operation;

template <class T>
class TypedHandle;

/// Copies refer to the same load and are not counted: the load starts with one holder, `Acquire` adds one and `Release`
/// takes one away. Dropping every copy without a release lets the load finish and frees its result.
/// A failed load is done, with an empty result. A routine can `co_await` a handle.
class Handle {
public:
    using Callback = std::function<void(const Handle&)>;

    Handle() = default;
    explicit Handle(std::shared_ptr<Operation> operation) : _operation(std::move(operation)) {}

    /// False for a default handle, and once the last holder has released it.
    bool IsValid() const;
    /// Also true when the handle is not valid, so that nothing waits for ever.
    bool IsDone() const;
    bool Succeeded() const;
    /// From 0 to 1.
    float Progress() const;
    /// What is being loaded: as a rule, its address.
    const std::string& Name() const;
    /// Why it failed.
    const std::string& Error() const;

    /// The result if it is an asset of any type.
    std::shared_ptr<Asset> Result() const;
    /// Finishes the load now and runs its callbacks. A download or a held scene cannot be hurried.
    std::shared_ptr<Asset> Wait() const;

    /// Runs once, when the load is done; if it already is, in the next frame.
    void OnCompleted(Callback callback) const;
    /// The same, unless `owner` is gone by then.
    void OnCompleted(const Object* owner, Callback callback) const;
    /// The same, unless the connection is gone by then.
    Connection Subscribe(Callback callback) const;

    void Acquire() const;
    /// The last release lets go of the result, destroys an instance, and calls off a load that is still running.
    void Release() const;

    /// Its result is empty unless it is a `T`.
    template <class T>
    TypedHandle<T> As() const
    {
        return TypedHandle<T>(*this);
    }

    bool operator==(const Handle&) const = default;

    /// For the engine's loaders.
    Operation* GetOperation() const { return IsValid() ? _operation.get() : nullptr; }

protected:
    const std::any& AnyResult() const;

private:
    Signal<const Handle&>* AwaitCompletion() const;

    std::shared_ptr<Operation> _operation;
};

template <class T>
class TypedHandle : public Handle {
public:
    using Callback = std::function<void(const TypedHandle&)>;

    TypedHandle() = default;
    explicit TypedHandle(Handle handle) : Handle(std::move(handle)) {}

    T Result() const
    {
        if constexpr (std::is_convertible_v<T, std::shared_ptr<Asset>>) {
            return std::dynamic_pointer_cast<typename T::element_type>(Handle::Result());
        } else {
            const T* result = std::any_cast<T>(&AnyResult());
            return result ? *result : T();
        }
    }

    T Wait() const
    {
        const TypedHandle self = *this;  // A callback may overwrite this handle.
        self.Handle::Wait();
        return self.Result();
    }

    void OnCompleted(Callback callback) const { Handle::OnCompleted(Untyped(std::move(callback))); }
    void OnCompleted(const Object* owner, Callback callback) const
    {
        Handle::OnCompleted(owner, Untyped(std::move(callback)));
    }
    Connection Subscribe(Callback callback) const { return Handle::Subscribe(Untyped(std::move(callback))); }

private:
    static Handle::Callback Untyped(Callback callback)
    {
        return [callback = std::move(callback)](const Handle& handle) { callback(TypedHandle(handle)); };
    }
};

template <class T>
using AssetHandle = TypedHandle<std::shared_ptr<T>>;
using InstanceHandle = TypedHandle<Ref<Node>>;

}  // namespace Velmora
