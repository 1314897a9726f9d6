// An event that any number of listeners can connect to.
#pragma once

#include "engine/base/Object.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmora {

struct ListenerState {
    bool IsConnected = true;
    std::optional<ObjectId> Owner;

    bool IsLive() const { return IsConnected && (!Owner || Owner->IsAlive()); }
};

/// Keeps a listener connected for as long as it lives. It may outlive the signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<ListenerState> listener) : _listener(std::move(listener)) {}
    Connection(Connection&&) = default;
    ~Connection() { Disconnect(); }

    Connection& operator=(Connection&& other) noexcept
    {
        Disconnect();
        _listener = std::move(other._listener);
        return *this;
    }

    void Disconnect()
    {
        if (const auto listener = std::exchange(_listener, {}).lock()) {
            listener->IsConnected = false;
        }
    }

private:
    std::weak_ptr<ListenerState> _listener;
};

/// Listeners are called in the order they connected. One may connect, disconnect or destroy the signal while it is
/// being emitted: newcomers wait for the next emission, and those that left are not called.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Connection Connect(Callback callback) { return Connection(Add(std::move(callback), std::nullopt)); }

    /// Listens for as long as `owner` lives, so the callback may capture it.
    void Connect(const Object* owner, Callback callback) { Add(std::move(callback), owner->Id()); }

    /// `button.Clicked.Connect(this, &WinPanel::ClickClaimBtn);` The method may leave out the arguments.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(Owner* owner, Method method)
    {
        Connect(owner, Callback([owner, method]([[maybe_unused]] Args... args) {
                    if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                        (owner->*method)(args...);
                    } else {
                        (owner->*method)();
                    }
                }));
    }

    void Disconnect(const Object* owner)
    {
        for (const auto& listener : _listeners) {
            listener->IsConnected &= listener->Owner != owner->Id();
        }
    }

    void Clear()
    {
        for (const auto& listener : std::exchange(_listeners, {})) {
            listener->IsConnected = false;
        }
    }

    void Emit(Args... args) const
    {
        const auto snapshot = _listeners;
        for (const auto& listener : snapshot) {
            if (listener->IsLive()) {
                listener->Call(args...);
            }
        }
    }

private:
    struct Listener : ListenerState {
        Callback Call;
    };

    std::shared_ptr<Listener> Add(Callback callback, std::optional<ObjectId> owner)
    {
        std::erase_if(_listeners, [](const auto& each) { return !each->IsLive(); });
        auto listener = std::make_shared<Listener>();
        listener->Owner = owner;
        listener->Call = std::move(callback);
        return _listeners.emplace_back(std::move(listener));
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace Velmora
