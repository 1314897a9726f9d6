// Actions that wait until a count of changes has got somewhere: the disk, the server.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Velmora {

class Waiters {
public:
    void Add(std::uint64_t revision, std::function<void()> then) { _waiting.emplace_back(revision, std::move(then)); }

    /// Runs, in the order they came, those that wait for `reached` or less. An action may add another.
    void RunUpTo(std::uint64_t reached)
    {
        std::vector<std::function<void()>> ready;
        std::erase_if(_waiting, [&](auto& waiter) {
            if (waiter.first > reached) {
                return false;
            }
            ready.push_back(std::move(waiter.second));
            return true;
        });
        for (const std::function<void()>& then : ready) {
            then();
        }
    }

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _waiting;
};

}  // namespace Velmora
