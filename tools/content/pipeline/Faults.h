// Gathers the faults of a run, so that an author sees them all at once.
#pragma once

#include "content/source/SourceError.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Velmora::Content {

/// Safe on any thread.
class Faults {
public:
    /// Runs `work`, and tells whether it went well. A fault with no place of its own is put at `where`. One that lies
    /// in another file gets `note` added, if there is one.
    bool Try(Location where, std::string_view note, const std::function<void()>& work);

    void Add(const SourceError& error);

    bool IsEmpty() const;
    /// In the order of their files. A fault that many assets share is told once.
    std::vector<std::string> Messages() const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _messagesByFirstLine;
};

/// Calls `work` with each number below `count`, on every core. `work` must not throw.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace Velmora::Content
