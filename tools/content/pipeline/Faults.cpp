/*
 * Collects faults from many threads and hands out work to them. Try turns exceptions into stored
 * messages, so that parallel work can go on after a fault.
 */
#include "content/pipeline/Faults.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace Velmora::Content {

bool Faults::Try(Location where, std::string_view note, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const SourceError& error) {
        // The note is left out if the message already names this file, as it would add nothing.
        const bool namesFile = std::string_view(error.what()).find(fmt::format("/{}:", where.File)) != note.npos;
        Add(namesFile || note.empty() ? error : error.WithNote(where, note));
    } catch (const std::exception& error) {
        Add(SourceError(where, error.what()));
    }
    return false;
}

void Faults::Add(const SourceError& error)
{
    const std::string message = error.what();
    const std::scoped_lock lock(_mutex);
    // Faults with the same first line are kept once, so a broken file that many assets share is
    // reported once. The sorted map makes the order independent of the threads.
    _messagesByFirstLine.emplace(message.substr(0, message.find('\n')), message);
}

bool Faults::IsEmpty() const
{
    const std::scoped_lock lock(_mutex);
    return _messagesByFirstLine.empty();
}

std::vector<std::string> Faults::Messages() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> messages;
    for (const auto& [firstLine, message] : _messagesByFirstLine) {
        messages.push_back(message);
    }
    return messages;
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    // Declared before the threads, which join when they are destroyed, so it outlives them. An
    // exception that leaves the work would end the program.
    std::atomic<std::size_t> next = 0;
    // The number of cores may be reported as 0, hence the floor of 1. Three items on eight cores
    // start three threads.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

}  // namespace Velmora::Content
