// Things that others may point at after they are gone, and the reference that notices.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Velmora {

/// Names one object for ever: a slot is used again, but never with the same generation.
struct ObjectId {
    std::uint32_t Slot = 0;
    /// 0 names no object.
    std::uint32_t Generation = 0;

    bool IsAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// The base of nodes, components and whatever else a `Ref` can point at. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }

    /// Wraps a callback so that it does nothing once this object is gone, which makes capturing `this` safe:
    /// `ads.ShowRewardVideo(unit, Guard([this](bool earned) { ... }));`
    template <class Callback>
    auto Guard(Callback callback) const
    {
        return [id = _id, callback = std::move(callback)](auto&&... args) mutable {
            if (id.IsAlive()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    /// The same for one of its own methods: `Guard(&WinPanel::ClosePanel)`.
    template <class Self, class Result, class... Args>
    auto Guard(Result (Self::*method)(Args...))
    {
        return Guard(
            [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
    }

protected:
    /// Empties every reference to this object ahead of its destructor.
    void Retire();

private:
    ObjectId _id;
};

/// Points at an object without owning it, and reads as empty once the object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(target ? target->Id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }

    T& operator*() const
    {
        assert(_id.IsAlive() && "the reference is empty");
        return *Get();
    }

    T* operator->() const { return &**this; }

    ObjectId Id() const { return _id; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    T* _target = nullptr;
    ObjectId _id;
};

}  // namespace Velmora
