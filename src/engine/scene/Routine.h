// Work that spreads over frames, written as a coroutine:
//
//     Routine Gate::CloseLater(float delay)
//     {
//         co_await Seconds(delay);
//         co_await Swing();  // Another routine.
//     }
//
// Start it with `Component::StartRoutine`. Take arguments by value, and never write one as a capturing lambda.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Velmora {

struct RoutineState;

/// Does nothing until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        RoutineState* State = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return !_handle; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Refers to a started routine. It can still be asked after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};

struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Resumes in this frame, after the late hooks.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Waits in game time, and at least until the next frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float duration) : _duration(duration) {}
    void await_suspend(Routine::Handle routine) const;

private:
    float _duration;
};

/// Waits even while game time is held.
class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(float duration) : _duration(duration) {}
    void await_suspend(Routine::Handle routine) const;

private:
    float _duration;
};

/// Asks once a frame, and does not wait at all if the condition already holds.
class Until : public std::suspend_always {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Handle routine);

private:
    std::function<bool()> _condition;
};

/// Whatever has `IsDone()` can be awaited: a load, a tween, a routine started elsewhere.
template <class Work>
requires requires(const Work& work)
{
    {
        work.IsDone()
        } -> std::same_as<bool>;
}
Until operator co_await(const Work& work)
{
    return Until([work] { return work.IsDone(); });
}

}  // namespace Velmora
