/*
 * Run puts a job in a queue that a single thread works through from the front. A finished job's
 * follow-up moves to a second list, which Dispatch empties on its caller's thread. One mutex
 * guards both lists, and no task or action runs while it is held.
 */
#include "platform/tasks/Workers.h"

#include "platform/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Velmora::Platform {

struct Workers::State {
    struct Job {
        Action Task;
        Action Then;
    };

    std::mutex Mutex;
    std::condition_variable_any Changed;
    /// The job at the front is the one running.
    std::deque<Job> Jobs;
    std::vector<Action> ForMain;
    // Must stay the last member: it starts at once and uses those above, and it is stopped and
    // joined before they are destroyed.
    std::jthread Thread{[this](std::stop_token stop) { Work(stop); }};

    void Work(const std::stop_token& stop)
    {
        std::unique_lock lock(Mutex);
        // After a stop request this still returns true while jobs are left, so the queue is worked
        // off first.
        while (Changed.wait(lock, stop, [this] { return !Jobs.empty(); })) {
            // Only the task is taken out. The job stays at the front until it is done, so that
            // WaitUntilIdle does not see an empty queue too early.
            Action task = std::exchange(Jobs.front().Task, nullptr);
            lock.unlock();
            Perform(std::move(task));
            lock.lock();
            // Queued before the job is removed, and even if the task failed with a logged
            // exception. Once WaitUntilIdle returns, every follow-up is ready for Dispatch.
            if (Jobs.front().Then) {
                ForMain.push_back(std::move(Jobs.front().Then));
            }
            Jobs.pop_front();
            Changed.notify_all();
        }
    }

    static void Perform(Action task)
    {
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error("A background task failed: {}", error.what());
        }
    }
};

Workers::Workers() : _state(std::make_unique<State>()) {}

Workers::~Workers()
{
    WaitUntilIdle();
}

void Workers::Run(Action task, Action then)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->Jobs.push_back({std::move(task), std::move(then)});
    _state->Changed.notify_all();
}

void Workers::PostToMain(Action action)
{
    const std::scoped_lock lock(_state->Mutex);
    _state->ForMain.push_back(std::move(action));
}

void Workers::Dispatch()
{
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(_state->Mutex);
        // Swapping lets the actions run unlocked, so they may call Run or PostToMain themselves.
        actions.swap(_state->ForMain);
    }
    for (const Action& action : actions) {
        action();
    }
}

void Workers::WaitUntilIdle()
{
    // A task must not call this, since its own job keeps the queue from becoming empty.
    std::unique_lock lock(_state->Mutex);
    _state->Changed.wait(lock, [this] { return _state->Jobs.empty(); });
}

}  // namespace Velmora::Platform
